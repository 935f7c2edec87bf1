#pragma once
#include "desktop/HostedApp.h"
#include "engine/platform/Application.h"

namespace desktop {

// Runs the demonstration scene the way the game will start: a 720 x 1000 frame shown at 0.6 on
// the desktop, frames of 1/60 s. It has no screens, so the report names none.
class DemoApp : public engine::Application, public HostedApp {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override { stopAnimation(); }
    void applicationWillEnterForeground() override { startAnimation(); }

    engine::Application& application() override { return *this; }
};

}  // namespace desktop
