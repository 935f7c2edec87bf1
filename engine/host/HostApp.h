#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host/FrameLoop.h"
#include "engine/math/Geometry.h"

namespace engine {

class Application;
class ControlTargets;
class HostWindow;
class Renderer;
class SdlRenderer;

// Told about every frame the host runs; frames count from 1.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // Before the frame (after window events), e.g. to inject input.
    virtual void beforeFrame(std::uint64_t frame) {}
    // Whether the frame's pixels will be wanted; a headless run then draws it offscreen.
    virtual bool wantsPixels(std::uint64_t frame) const { return false; }
    // `renderer` drew the frame (its readFrame() gives the pixels), or is null when nothing was
    // drawn. `milliseconds` is the time the frame took, waiting for the next one excluded.
    virtual void afterFrame(std::uint64_t frame, double milliseconds, Renderer* renderer) {}
};

struct HostRunOptions {
    // No window: frames run back to back, nothing is drawn unless an observer wants pixels.
    bool headless = false;
    // The host's frame size; it wins over the application's (the view is made before launch).
    std::optional<Size> frameSize;
    // 0: until the director ends or the window closes.
    std::uint64_t maxFrames = 0;
    // A window's frames advance by the frame interval, not by the time that passed, so that a
    // recorded run replays exactly (headless frames always do).
    bool fixedStep = false;
};

// The SDL host that the desktop program and the browser build share: SDL start-up, the window
// (resizable and full screen, the frame at its own aspect between bars), events to the director
// (the mouse and each finger a touch; arrows, WASD and a gamepad steer a finger; Enter, P and
// Space press the buttons the hosted program names; Escape = back, Backspace = backspace; focus =
// background and foreground), 60 frames per second in a window and as fast as possible headless.
// Main thread.
class HostApp {
public:
    HostApp(Application& application, HostRunOptions options);
    // Resets the director (the scene exits) and closes the window.
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // Not owned; called in the order added.
    void addFrameObserver(FrameObserver* observer);
    // Where the keys and the gamepad act (ControlTargets); not owned, it must outlive the run.
    // Null (the default): they steer and press nothing; the back key still works.
    void setControlTargets(const ControlTargets* targets) { _controlTargets = targets; }

    // Called once when the run is over: 0 when the loop ended normally (the director ended, the
    // window closed or the frame count was reached); 1 when the application did not launch or the
    // window could not be made.
    using Finished = std::function<void(int exitCode)>;
    // Launches the application and runs frames. A headless run, and any run on the desktop, has
    // finished when this returns; a browser's window loop returns at once and finishes later, so
    // this host must live until `finished` has been called.
    void run(Finished finished);
    std::uint64_t getFramesRun() const { return _framesRun; }

private:
    bool launch();
    bool openWindow();
    void runHeadless();
    void runWindowed(Finished finished);
    FrameResult windowedFrame();
    void runFrame(float dt, Renderer* renderer);
    bool wantsPixels(std::uint64_t frame) const;
    Renderer* offscreenRenderer();
    bool reachedFrameLimit() const;

    Application& _application;
    HostRunOptions _options;
    std::vector<FrameObserver*> _observers;
    const ControlTargets* _controlTargets = nullptr;
    std::unique_ptr<HostWindow> _window;
    std::unique_ptr<SdlRenderer> _offscreen;
    std::uint64_t _framesRun = 0;
    std::chrono::steady_clock::time_point _lastFrame;
};

}  // namespace engine
