#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/Report.h"

namespace engine {
class Application;
class ControlTargets;
class FrameObserver;
}  // namespace engine

namespace desktop {

// What the host runs: the application object and what it tells about itself for reports.
// The game provides one; until it does, the engine's demonstration scene is run.
class HostedApp {
public:
    virtual ~HostedApp() = default;

    virtual engine::Application& application() = 0;
    // Class name of the current screen; "" while there is no screen stack.
    virtual std::string currentScreen() const { return {}; }
    // The screen stack's class names, bottom first.
    virtual std::vector<std::string> screenStack() const { return {}; }
    // The open dialogs' class names, oldest first.
    virtual std::vector<std::string> openDialogs() const { return {}; }
    // Further fields for the report (state, level, score, ...).
    virtual std::vector<ReportField> reportFields() const { return {}; }
    // --autoplay: the built-in pilot plays, through the observer below.
    virtual void enableAutoplay() {}
    // --gallery: start on the widget gallery instead of the splash. Before the run starts.
    virtual void startOnGallery() {}
    // Called around every frame (for the pilot); null when nothing needs it.
    virtual engine::FrameObserver* frameObserver() { return nullptr; }
    // Where the window's keys and gamepad act; null: they steer and press nothing.
    virtual const engine::ControlTargets* controlTargets() const { return nullptr; }
};

// The application this build runs.
std::unique_ptr<HostedApp> makeHostedApp();

}  // namespace desktop
