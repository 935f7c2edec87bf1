#pragma once
// Headless game harness for scene tests.
//
//   class MyTest : public testsupport::DirectorTest {};   // or keep a GameHarness member
//   TEST_F(MyTest, Taps) {
//       auto* layer = engine::Layer::create();
//       scene()->addChild(layer);
//       tap({360, 600});            // touch down + up at a design point
//       step(30);                   // 30 frames of 1/60 s through Director::mainLoop
//       EXPECT_TRUE(log.contains("..."));
//   }
//
// Construction: the director is reset and set to a 720 x 1200 frame with no renderer (nothing is
// drawn), the frame interval 1/60 s; a fresh temporary writable directory is set on FileUtils
// (removed afterwards) and GW_ASSETS_DIR is the asset search path; log lines are captured; a plain
// scene is running (runScene replaces it at once, e.g. with createSceneWithPhysics()); the game's
// screens are in the screen catalog, as the program puts them there at start-up.
// Destruction resets the director (the scene exits, every callback, action and listener goes, the
// autorelease pool is drained), so nothing leaks into the next test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/KeyCode.h"
#include "engine/math/Vec2.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
class Director;
class Renderer;
class Scene;
}  // namespace engine

namespace testsupport {

class GameHarness {
public:
    static constexpr float kFrameDt = 1.0f / 60;

    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::Director& director() const;
    engine::Scene* scene() const;
    // Makes `scene` the running scene at once (the previous one exits).
    void runScene(engine::Scene* scene);
    // Not owned; null (the default) runs headless.
    void setRenderer(engine::Renderer* renderer);

    // Runs `frames` frames of `dt` seconds each.
    void step(int frames = 1, float dt = kFrameDt);
    // Runs frames of 1/60 s until `seconds` have passed (rounded up to whole frames).
    void stepSeconds(float seconds);
    // Runs frames until `done()` holds, for what other threads bring about; false if it never does.
    template <typename Done>
    bool stepUntil(Done done) {
        return eventually(done, [this] { step(); });
    }

    // Touch injection at design points (720 x 1200, origin bottom left).
    void touchDown(const engine::Vec2& point, int id = 0);
    void touchMove(const engine::Vec2& point, int id = 0);
    void touchUp(const engine::Vec2& point, int id = 0);
    void touchCancel(const engine::Vec2& point, int id = 0);
    void tap(const engine::Vec2& point, int id = 0);
    // Down at `from`, `moves` even steps to `to`, up at `to`; no frames run in between.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 4, int id = 0);

    void keyDown(engine::KeyCode key);
    void keyUp(engine::KeyCode key);
    // Press and release.
    void pressKey(engine::KeyCode key);

    const TempDir& writableDir() const { return _writableDir; }

    LogCapture log;

private:
    TempDir _writableDir;
};

// A GoogleTest fixture that is a GameHarness.
class DirectorTest : public testing::Test, public GameHarness {};

}  // namespace testsupport
