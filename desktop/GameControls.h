#pragma once
#include "engine/host/ControlTargets.h"

namespace desktop {

// Where the host's keys and gamepad act in the game, read from the screen as a player reads it.
// The main button is the first of PLAY, the pause panel's close (resume) and a question's accept
// answer on the topmost thing shown (a test ad is tapped away). Pause presses the run's pause
// button, or the panel's close while it is open. The steering finger goes down in the middle of
// the screen, only while a run is being played with nothing over it. Main thread only.
class GameControls : public engine::ControlTargets {
public:
    std::optional<engine::Vec2> mainButton() const override;
    std::optional<engine::Vec2> pauseButton() const override;
    std::optional<engine::Vec2> steeringGrip() const override;
};

}  // namespace desktop
