#pragma once
#include <memory>

#include "app/AppDelegate.h"
#include "desktop/Autopilot.h"
#include "desktop/GameControls.h"
#include "desktop/HostedApp.h"

namespace desktop {

// The game as the desktop host runs it: the application object, the pilot of --autoplay, and what
// the report says of it.
class GameApp : public HostedApp {
public:
    // Fills the screen catalog with the game's screens before the application can launch.
    GameApp();
    engine::Application& application() override { return _delegate; }
    std::string currentScreen() const override;
    std::vector<std::string> screenStack() const override;
    std::vector<std::string> openDialogs() const override;
    // "state" (splash, menu, start, playing, game over, paused, or none before the first screen),
    // then "level", "score" and "health" of the run on the play screen, or of the last finished run
    // elsewhere, the "best" score, and the "runs" finished so far.
    std::vector<ReportField> reportFields() const override;
    void enableAutoplay() override;
    void startOnGallery() override;
    engine::FrameObserver* frameObserver() override { return _pilot.get(); }
    const engine::ControlTargets* controlTargets() const override { return &_controls; }

private:
    AppDelegate _delegate;
    std::unique_ptr<Autopilot> _pilot;
    GameControls _controls;
};

}  // namespace desktop
