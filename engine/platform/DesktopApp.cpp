/*
 * Drives the game on a desktop: it launches the application, then runs the director's main loop
 * frame by frame, either in a window at a steady pace or headless without waiting. Both loops pass
 * through runFrame(), which notifies the observers, gives the director its renderer and counts the
 * frame in _framesRun. They stop when the director has ended or the frame limit is reached, the
 * windowed one also when its window is closed.
 */
#include "engine/platform/DesktopApp.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Settings.h"
#include "engine/platform/View.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr const char* kDefaultTitle = "Gnatwing";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

DesktopApp::DesktopApp(Application& application, DesktopOptions options)
    : _application(application), _options(options) {}

DesktopApp::~DesktopApp() {
    Director* director = Director::getInstance();
    // The director lets go of its renderer before _window and _offscreen, which own the renderers,
    // are destroyed.
    director->setRenderer(nullptr);
    director->reset();
    _window.reset();
    _offscreen.reset();
    View::destroyInstance();
    // Whatever the game saved on its way out reaches the disk before the process ends.
    Settings::instance().flush();
}

void DesktopApp::addFrameObserver(FrameObserver* observer) { _observers.push_back(observer); }

int DesktopApp::run() {
    if (!launch()) return 1;
    if (_options.headless) {
        runHeadless();
        return 0;
    }
    if (!openWindow()) return 1;
    runWindowed();
    return 0;
}

bool DesktopApp::launch() {
    // A frame size imposed by the host: the application finds the view already made.
    if (_options.frameSize) View::create(kDefaultTitle)->setFrameSize(*_options.frameSize);
    _application.initGLContextAttrs();
    if (!_application.applicationDidFinishLaunching()) {
        log("Desktop: the application did not finish launching");
        return false;
    }
    // An application that made its own view keeps it; openWindow() dereferences the view, so one
    // must exist by now.
    if (!View::getInstance()) View::create(kDefaultTitle);
    return true;
}

bool DesktopApp::openWindow() {
    const View& view = *View::getInstance();
    _window = DesktopWindow::open(view.getTitle(), view.getFrameSize(), view.getFrameZoomFactor(),
                                  View::getGLContextAttrs());
    return _window != nullptr;
}

// A maxFrames of 0 means no limit; with 3, frames 1 to 3 run and the loop stops once _framesRun is
// 3.
bool DesktopApp::reachedFrameLimit() const { return _options.maxFrames > 0 && _framesRun >= _options.maxFrames; }

bool DesktopApp::wantsPixels(std::uint64_t frame) const {
    return std::any_of(_observers.begin(), _observers.end(), [frame](const FrameObserver* o) { return o->wantsPixels(frame); });
}

Renderer* DesktopApp::offscreenRenderer() {
    const Size frame = Director::getInstance()->getFrameSize();
    // Made for the first frame whose pixels are wanted, then kept. If creation fails the result is
    // null, and the frame runs without a renderer.
    if (!_offscreen) _offscreen = SdlRenderer::createOffscreen(frame);
    if (_offscreen) _offscreen->setFrameSize(frame);
    return _offscreen.get();
}

void DesktopApp::runFrame(float dt, Renderer* renderer) {
    Director& director = *Director::getInstance();
    // Frames are numbered from 1; _framesRun moves on only after the main loop, so it counts
    // finished frames.
    const std::uint64_t frame = _framesRun + 1;
    for (FrameObserver* observer : _observers) observer->beforeFrame(frame);
    director.setRenderer(renderer);
    const Clock::time_point start = Clock::now();
    director.mainLoop(dt);
    // Measured before the afterFrame() calls, so the observers' own work is not counted.
    const double milliseconds = millisecondsSince(start);
    _framesRun = frame;
    for (FrameObserver* observer : _observers) observer->afterFrame(frame, milliseconds, renderer);
}

void DesktopApp::runHeadless() {
    Director& director = *Director::getInstance();
    while (!director.isEnded() && !reachedFrameLimit()) {
        // Nothing is drawn except the frames whose pixels someone wants.
        Renderer* renderer = wantsPixels(_framesRun + 1) ? offscreenRenderer() : nullptr;
        // Each step is the nominal interval, however long the frame really took.
        runFrame(director.getAnimationInterval(), renderer);
        director.setRenderer(nullptr);
    }
}

void DesktopApp::runWindowed() {
    Director& director = *Director::getInstance();
    FramePacer pacer(director.getAnimationInterval());
    Clock::time_point lastFrame = Clock::now();
    while (!director.isEnded() && !reachedFrameLimit()) {
        if (!_window->pumpEvents(_application)) break;
        if (!_application.isAnimating()) {
            _window->waitForEvent(100);
            // Pacer and clock start afresh, so the time spent paused is not counted as frame time.
            pacer.restart();
            lastFrame = Clock::now();
            continue;
        }
        const float interval = director.getAnimationInterval();
        const Clock::time_point now = Clock::now();
        // Real time between frames, but never a leap after a stall.
        const float dt = _framesRun == 0 || _options.fixedStep
                             ? interval
                             : std::min(std::chrono::duration<float>(now - lastFrame).count(), 4 * interval);
        lastFrame = now;
        _window->renderer().setFrameSize(director.getFrameSize());
        runFrame(dt, &_window->renderer());
        // The frame just run may have changed the interval.
        pacer.setInterval(director.getAnimationInterval());
        pacer.waitForNextFrame();
    }
}

}  // namespace engine
