#pragma once
#include <optional>

#include "engine/math/Vec2.h"

namespace engine {

// Where the host's keys and gamepad buttons act on the screen, in design space. Only the hosted
// program knows its screens, so it answers; the host asks at each press and turns the answer into
// a touch, so the game hears touches only. Empty answers make the control do nothing. Main thread.
class ControlTargets {
public:
    virtual ~ControlTargets() = default;
    // Enter or the gamepad's A: the screen's main button (start, resume, a question's default answer).
    virtual std::optional<Vec2> mainButton() const = 0;
    // P, Space or the gamepad's Start: the button that pauses, or resumes when paused.
    virtual std::optional<Vec2> pauseButton() const = 0;
    // Where the steering finger (arrows, WASD, stick, d-pad) goes down; empty while nothing is
    // steered, e.g. on a menu, where it could press a button.
    virtual std::optional<Vec2> steeringGrip() const = 0;
};

}  // namespace engine
