#pragma once
#include "engine/host/HostTouchIds.h"
#include "engine/math/Vec2.h"

namespace desktop {

// The pilot's one finger on the screen: presses, slides and lifts, delivered as touches through
// the director's event dispatcher, in design units. It has a touch id of its own, so a mouse click
// in the window does not cancel it. Main thread only.
class PilotFinger {
public:
    static constexpr int kTouchId = 1;
    static_assert(!engine::hostTouchIds::isHostTouchId(kTouchId));

    bool isDown() const { return _down; }
    const engine::Vec2& position() const { return _position; }

    // Lifts first if it is down somewhere else.
    void press(const engine::Vec2& at);
    // Nothing unless it is down and `to` is somewhere new.
    void slideTo(const engine::Vec2& to);
    // Nothing unless it is down.
    void lift();

private:
    bool _down = false;
    engine::Vec2 _position;
};

}  // namespace desktop
