#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Application;
class DesktopWindow;
class Renderer;
class SdlRenderer;

// Told about every frame the desktop loop runs; frames count from 1.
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

struct DesktopOptions {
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

// The desktop glue: SDL start-up, the window (resizable, the frame stretched onto it), events to
// the director (left mouse = the touch, Escape = back, Backspace = backspace, focus = background
// and foreground), 60 frames per second in a window and as fast as possible headless. Main thread.
class DesktopApp {
public:
    DesktopApp(Application& application, DesktopOptions options);
    // Resets the director (the scene exits) and closes the window.
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Not owned; called in the order added.
    void addFrameObserver(FrameObserver* observer);

    // Launches the application and runs frames. 0 when the loop ended normally (the director
    // ended, the window closed or the frame count was reached); 1 when the application did not
    // launch or the window could not be made.
    int run();
    std::uint64_t getFramesRun() const { return _framesRun; }

private:
    bool launch();
    bool openWindow();
    void runHeadless();
    void runWindowed();
    void runFrame(float dt, Renderer* renderer);
    bool wantsPixels(std::uint64_t frame) const;
    Renderer* offscreenRenderer();
    bool reachedFrameLimit() const;

    Application& _application;
    DesktopOptions _options;
    std::vector<FrameObserver*> _observers;
    std::unique_ptr<DesktopWindow> _window;
    std::unique_ptr<SdlRenderer> _offscreen;
    std::uint64_t _framesRun = 0;
};

}  // namespace engine
