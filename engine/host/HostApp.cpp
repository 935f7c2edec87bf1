/*
 * Runs an Application either in a window or headless. After the launch, run takes one of two
 * paths: runHeadless loops by itself, while runWindowed gives windowedFrame to runFrameLoop, which
 * calls it until it returns Stop. Both paths meet in runFrame, which calls the observers around
 * Director::mainLoop and counts the frames. The director is only lent a renderer, which belongs to
 * the window or to the offscreen member here, so it must let go of it before either is destroyed.
 */
#include "engine/host/HostApp.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/host/HostWindow.h"
#include "engine/platform/Settings.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr const char* kDefaultTitle = "Gnatwing";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

HostApp::HostApp(Application& application, HostRunOptions options)
    : _application(application), _options(options) {}

HostApp::~HostApp() {
    Director* director = Director::getInstance();
    // Comes first because the renderer dies with _window or _offscreen below. The reset follows
    // while the window and the view still exist, as the scene exits during it.
    director->setRenderer(nullptr);
    director->reset();
    _window.reset();
    _offscreen.reset();
    View::destroyInstance();
    // Whatever the game saved on its way out reaches the disk before the process ends.
    Settings::instance().flush();
}

void HostApp::addFrameObserver(FrameObserver* observer) { _observers.push_back(observer); }

void HostApp::run(Finished finished) {
    if (!launch()) return finished(1);
    if (_options.headless) {
        runHeadless();
        return finished(0);
    }
    if (!openWindow()) return finished(1);
    runWindowed(std::move(finished));
}

bool HostApp::launch() {
    // A frame size imposed by the host: the application finds the view already made.
    if (_options.frameSize) View::create(kDefaultTitle)->setFrameSize(*_options.frameSize);
    _application.initGLContextAttrs();
    if (!_application.applicationDidFinishLaunching()) {
        log("Desktop: the application did not finish launching");
        return false;
    }
    // An application need not make a view itself, but openWindow dereferences the instance without
    // a check.
    if (!View::getInstance()) View::create(kDefaultTitle);
    return true;
}

bool HostApp::openWindow() {
    const View& view = *View::getInstance();
    _window = HostWindow::open(view.getTitle(), view.getFrameSize(), view.getFrameZoomFactor(),
                                  View::getGLContextAttrs());
    // The pointer is handed over only here, so setControlTargets has to be called before run.
    if (_window) _window->setControlTargets(_controlTargets);
    return _window != nullptr;
}

// With maxFrames 3 this turns true once frame 3 has run, so exactly three frames are made.
bool HostApp::reachedFrameLimit() const { return _options.maxFrames > 0 && _framesRun >= _options.maxFrames; }

bool HostApp::wantsPixels(std::uint64_t frame) const {
    return std::any_of(_observers.begin(), _observers.end(), [frame](const FrameObserver* o) { return o->wantsPixels(frame); });
}

Renderer* HostApp::offscreenRenderer() {
    const Size frame = Director::getInstance()->getFrameSize();
    // Made when pixels are first wanted and then reused, with its size brought up to date each
    // time. If it can't be made the result is null, and the frame runs undrawn.
    if (!_offscreen) _offscreen = SdlRenderer::createOffscreen(frame);
    if (_offscreen) _offscreen->setFrameSize(frame);
    return _offscreen.get();
}

void HostApp::runFrame(float dt, Renderer* renderer) {
    Director& director = *Director::getInstance();
    const std::uint64_t frame = _framesRun + 1;
    for (FrameObserver* observer : _observers) observer->beforeFrame(frame);
    director.setRenderer(renderer);
    const Clock::time_point start = Clock::now();
    director.mainLoop(dt);
    const double milliseconds = millisecondsSince(start);
    // Updated after the main loop: getFramesRun still gives the previous number in beforeFrame and
    // this frame's in afterFrame.
    _framesRun = frame;
    for (FrameObserver* observer : _observers) observer->afterFrame(frame, milliseconds, renderer);
}

void HostApp::runHeadless() {
    Director& director = *Director::getInstance();
    while (!director.isEnded() && !reachedFrameLimit()) {
        // Nothing is drawn except the frames whose pixels someone wants.
        Renderer* renderer = wantsPixels(_framesRun + 1) ? offscreenRenderer() : nullptr;
        runFrame(director.getAnimationInterval(), renderer);
        director.setRenderer(nullptr);
    }
}

void HostApp::runWindowed(Finished finished) {
    _lastFrame = Clock::now();
    runFrameLoop([this] { return windowedFrame(); },
                 [] { return Director::getInstance()->getAnimationInterval(); },
                 [finished = std::move(finished)] { finished(0); });
}

FrameResult HostApp::windowedFrame() {
    Director& director = *Director::getInstance();
    if (director.isEnded() || reachedFrameLimit()) return FrameResult::Stop;
    // Events are handled ahead of the frame, so input that has arrived can affect the frame about
    // to run.
    if (!_window->pumpEvents(_application)) return FrameResult::Stop;
    if (!_application.isAnimating()) {
        _window->waitForEvent(100);
        // Moved along while idle, so the time spent in the background is not part of the first
        // step afterwards.
        _lastFrame = Clock::now();
        return FrameResult::Idle;
    }
    const float interval = director.getAnimationInterval();
    // The first frame has no predecessor to measure from and takes the plain interval. Later steps
    // are capped at four intervals: at 1/60 s, a stall of half a second advances the game by about
    // 0.067 s.
    const Clock::time_point now = Clock::now();
    // Real time between frames, but never a leap after a stall.
    const float dt = _framesRun == 0 || _options.fixedStep
                         ? interval
                         : std::min(std::chrono::duration<float>(now - _lastFrame).count(), 4 * interval);
    _lastFrame = now;
    // The director's frame size may change during the run, so it is passed on before each frame.
    _window->renderer().setFrameSize(director.getFrameSize());
    _window->beginFrame(dt);
    runFrame(dt, &_window->renderer());
    return FrameResult::Drawn;
}

}  // namespace engine
