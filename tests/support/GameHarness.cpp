/*
 * Drives the engine's director for tests: prepares it, advances its frames and hands touches and
 * keys straight to its event dispatcher. Every helper goes through the one Director instance, so
 * two harnesses alive together would share its state.
 */
#include "tests/support/GameHarness.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "screens/GameScreens.h"

namespace testsupport {

namespace {

engine::EventDispatcher& dispatcher() { return *engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

GameHarness::GameHarness() {
    engine::Director& d = director();
    // Comes first, so that the scene and listeners of an earlier use are gone before the new
    // set-up.
    d.reset();
    d.setFrameSize(engine::Size(engine::Director::kDesignWidth, engine::Director::kDesignHeight));
    d.setAnimationInterval(kFrameDt);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritablePath(_writableDir.withSlash());
    files.setSearchPaths({GW_ASSETS_DIR});
    runScene(engine::Scene::create());
    installGameScreens();
}

// Runs before the members are destroyed, so the log and the writable folder still exist while the
// scene exits.
GameHarness::~GameHarness() { director().reset(); }

engine::Director& GameHarness::director() const { return *engine::Director::getInstance(); }

engine::Scene* GameHarness::scene() const { return director().getRunningScene(); }

void GameHarness::runScene(engine::Scene* scene) {
    director().runWithScene(scene);
    // Makes the switch now instead of leaving the scene pending until a later frame.
    director().applyPendingScene();
}

void GameHarness::setRenderer(engine::Renderer* renderer) { director().setRenderer(renderer); }

void GameHarness::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) director().mainLoop(dt);
}

void GameHarness::stepSeconds(float seconds) {
    // Taking off a thousandth of a frame keeps float error from adding one: 0.5 s is 30 frames
    // even if the division gives slightly more, while 0.51 s is 30.6 and becomes 31.
    step(static_cast<int>(std::ceil(seconds / kFrameDt - 1e-3f)));
}

void GameHarness::touchDown(const engine::Vec2& point, int id) { dispatcher().dispatchTouch(engine::TouchPhase::Began, id, point); }

void GameHarness::touchMove(const engine::Vec2& point, int id) { dispatcher().dispatchTouch(engine::TouchPhase::Moved, id, point); }

void GameHarness::touchUp(const engine::Vec2& point, int id) { dispatcher().dispatchTouch(engine::TouchPhase::Ended, id, point); }

void GameHarness::touchCancel(const engine::Vec2& point, int id) {
    dispatcher().dispatchTouch(engine::TouchPhase::Cancelled, id, point);
}

void GameHarness::tap(const engine::Vec2& point, int id) {
    touchDown(point, id);
    touchUp(point, id);
}

void GameHarness::drag(const engine::Vec2& from, const engine::Vec2& to, int moves, int id) {
    touchDown(from, id);
    // Starts at 1 because the touch is already at `from`. Four moves from x 0 to 100 go to 25, 50,
    // 75 and 100.
    for (int i = 1; i <= moves; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / moves), id);
    touchUp(to, id);
}

void GameHarness::keyDown(engine::KeyCode key) { dispatcher().dispatchKey(key, true); }

void GameHarness::keyUp(engine::KeyCode key) { dispatcher().dispatchKey(key, false); }

void GameHarness::pressKey(engine::KeyCode key) {
    keyDown(key);
    keyUp(key);
}

}  // namespace testsupport
