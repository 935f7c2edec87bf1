#pragma once
#include "engine/math/Vec2.h"

namespace engine {

class ControlTargets;

// The finger the keys and a gamepad steer with (touch id hostTouchIds::kSteering): while a
// direction is held it is down and slides at a steady speed, as a finger dragging the plane would;
// with nothing held it lifts. It goes down where the hosted program's steering grip is, and lifts
// while there is none. Before it would leave the screen it lifts and goes down at the grip again,
// which a game that follows the drag does not notice. It moves once a frame, as a phone reports a
// finger: games take one drag step per frame. Main thread only.
class SteeringFinger {
public:
    // Design units per second with a direction held fully.
    static constexpr float kSpeed = 600;
    // How far inside the design's edges it stays.
    static constexpr float kMargin = 40;

    // One frame of `seconds` towards `direction` (design axes, y up; one longer than 1 is cut to 1,
    // so a diagonal is no faster than a straight line). `targets` may be null: nothing to steer.
    void advance(float seconds, Vec2 direction, const ControlTargets* targets);
    // Nothing unless it is down.
    void lift();
    bool isDown() const { return _down; }
    const Vec2& position() const { return _position; }

private:
    void press(const Vec2& at);
    void slideTo(const Vec2& to);

    bool _down = false;
    Vec2 _position;
};

}  // namespace engine
