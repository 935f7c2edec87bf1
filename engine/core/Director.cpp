/*
 * Drives the game frame by frame and owns the managers that scheduled callbacks, actions and
 * events go through. A scene change is only recorded when asked for and carried out in
 * applyPendingScene, which mainLoop calls before updating and drawing. Scenes are held by
 * reference while their methods run, so a callback may change the running scene without destroying
 * the one in use. The node services installed by the constructor stay in place for good, while
 * reset replaces the managers behind them.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/DirectorNodeServices.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main() (statics, the pool) still reach it safely.
    static Director* const director = new Director();
    return director;
}

namespace {
// Nodes reach the engine through the services the director installs; making it before main means
// no node ever asks first.
[[maybe_unused]] Director* const g_madeBeforeMain = Director::getInstance();
}  // namespace

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _nodeServices(std::make_unique<DirectorNodeServices>(*this)) {
    // Comes last, when the managers that the services look up already exist.
    installNodeServices(_nodeServices.get());
}

Director::~Director() = default;

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // A scene that is already waiting counts too, so a second call can't enter a scene ahead of
    // the queue.
    if (_runningScene || _nextScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == _runningScene.get()) return;
    // Before the swap happens, a later request takes the place of an earlier one.
    _nextScene = scene;
}

void Director::applyPendingScene() {
    if (!_nextScene) return;
    // The local reference keeps the old scene alive through its exit calls, during which
    // getRunningScene() already returns the new one.
    RefPtr<Scene> leaving = std::move(_runningScene);
    _runningScene = std::move(_nextScene);
    // Cleared before any scene callback runs, so a replaceScene made from one is kept as the next
    // pending change.
    _nextScene.reset();
    if (leaving) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
    }
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

// --- frames ---

void Director::mainLoop() { mainLoop(_animationInterval); }

void Director::mainLoop(float dt) {
    // Checked only here: a frame in which end() is called still runs to its finish.
    if (_ended) return;
    _deltaTime = dt;
    // Runs ahead of the scene change, so a replaceScene made by a queued function takes effect in
    // this same frame.
    MainThreadQueue::instance().runPending();
    applyPendingScene();
    // Read once per frame, so a pause() from a scheduled callback still lets this frame's actions
    // and physics run.
    if (!_paused) {
        _scheduler->update(dt);
        _actionManager->update(dt);
        // Held by a reference: a contact handler may replace the scene.
        if (RefPtr<Scene> scene = _runningScene) scene->stepPhysics(dt);
    }
    drawScene();
    // Drained after drawing, so objects autoreleased during the updates last until the frame has
    // been drawn.
    AutoreleasePool::instance().drain();
    ++_totalFrames;
}

void Director::drawScene() {
    if (!_renderer) return;
    _renderer->beginFrame(_clearColor);
    if (RefPtr<Scene> scene = _runningScene) scene->visit(*_renderer, AffineTransform::identity());
    _renderer->endFrame();
}

void Director::pause() { _paused = true; }

void Director::resume() { _paused = false; }

void Director::end() { _ended = true; }

// --- view ---

void Director::setFrameSize(const Size& pixels) {
    // Empty sizes are ignored and the last good one kept, because a zero side would make the scale
    // zero and convertFrameToDesign divide by it.
    if (pixels.width > 0 && pixels.height > 0) _frameSize = pixels;
}

Vec2 Director::convertFrameToDesign(const Vec2& pixels) const {
    // The y axis is flipped in pixels before scaling. In a 360 x 600 frame both scales are 0.5, so
    // pixel (90, 150) becomes (180, 900), and convertDesignToFrame takes that back to (90, 150).
    return {pixels.x / getScaleX(), (_frameSize.height - pixels.y) / getScaleY()};
}

Vec2 Director::convertDesignToFrame(const Vec2& design) const {
    return {design.x * getScaleX(), _frameSize.height - design.y * getScaleY()};
}

// --- tests and shutdown ---

void Director::reset() {
    // A scene that is still waiting is dropped without ever entering.
    _nextScene.reset();
    if (RefPtr<Scene> leaving = std::move(_runningScene)) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
    }
    // The scene's exit and this drain come before the managers are replaced, so teardown code
    // still reaches the ones it registered with.
    AutoreleasePool::instance().drain();
    // Whatever still holds nodes keeps them; their callbacks, actions and listeners go now.
    _scheduler = std::make_unique<Scheduler>();
    _actionManager = std::make_unique<ActionManager>();
    _eventDispatcher = std::make_unique<EventDispatcher>();
    // Only forgotten, as the host owns it; drawing stops until a renderer is set again.
    _renderer = nullptr;
    _clearColor = Color4B(0, 0, 0, 255);
    _frameSize = Size(kDesignWidth, kDesignHeight);
    _animationInterval = 1.0f / 60;
    _deltaTime = 0;
    _totalFrames = 0;
    _paused = false;
    _ended = false;
}

}  // namespace engine
