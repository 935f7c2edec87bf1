#pragma once
#include <compare>
#include <map>
#include <optional>

#include "engine/host/HostControl.h"
#include "engine/host/SteeringFinger.h"
#include "engine/math/Vec2.h"

namespace engine {

class ControlTargets;

// The host's controls, from the keyboard and gamepads alike, turned into what a player's finger
// would do, so that the game (and a recording of its input) hears touches and the back key only:
// held directions and left sticks steer the steering finger, Pause and MainButton press the button
// the hosted program names (down with the press, up with the release, touch id
// hostTouchIds::kButtonPress), Back is the back key. Main thread only.
class HostControls {
public:
    // A key or button that drives a control: the keyboard's keys are device kKeyboard.
    struct Source {
        static constexpr int kKeyboard = -1;
        int device = kKeyboard;
        int code = 0;
        auto operator<=>(const Source&) const = default;
    };

    // Not owned; it must outlive this, or be replaced first. Null: Pause, MainButton and steering
    // do nothing.
    void setTargets(const ControlTargets* targets) { _targets = targets; }

    void control(Source source, HostControl control, bool pressed);
    // A gamepad's left stick, as a steering direction (stickSteering).
    void stick(int gamepad, const Vec2& steering);
    // Lets go of what a gamepad held: it was unplugged.
    void forgetGamepad(int gamepad);
    // Before each frame: the steering finger moves for `seconds`.
    void beginFrame(float seconds);
    // Lets go of everything: the window lost focus, and releases will not arrive.
    void releaseAll();

    // What is held now, each axis summed (a direction held by two keys counts once).
    Vec2 steeringDirection() const;
    const SteeringFinger& steeringFinger() const { return _steering; }

private:
    using TargetQuery = std::optional<Vec2> (ControlTargets::*)() const;
    bool isHeld(HostControl control) const;
    void pressButton(TargetQuery target);
    void releaseButton();

    const ControlTargets* _targets = nullptr;
    std::map<Source, HostControl> _held;  // steering directions only
    std::map<int, Vec2> _sticks;
    SteeringFinger _steering;
    std::optional<Vec2> _buttonDown;  // where the button press touch is down
};

}  // namespace engine
