// Whole runs: a simple pilot sweeps the plane from side to side until the run ends, under a seed.
#include <cmath>

#include "gameplay/RunRecord.h"
#include "screens/MenuScreen.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

using engine::Vec2;

struct RunResult {
    int level = 0;
    int score = 0;
    int health = 0;
    int frames = 0;
};

class PlayScreenRunTest : public PlayScreenTest {
protected:
    static constexpr int kMaxFrames = 60 * 600;

    // One run from the menu's switch to the next menu, the finger dragging the plane along a sweep.
    RunResult playSeeded(std::uint64_t seed) {
        engine::setRandomSeed(seed);
        openScreen();
        RunResult result;
        Vec2 finger(360, 300);
        touchDown(finger);
        while (app->getCurrentScreen() == screen && result.frames < kMaxFrames) {
            if (plane()) {
                const float targetX = 360 + 280 * std::sin(static_cast<float>(result.frames) / 90);
                const float dx = std::clamp((targetX - plane()->getPositionX()) / 1.5f, -12.f, 12.f);
                finger = PlayScreen::checkTouch(finger + Vec2(dx, 0));
                touchMove(finger);
            }
            step();
            ++result.frames;
        }
        touchUp(finger);
        result.level = RunRecord::last().getLevel();
        result.score = RunRecord::last().getScore();
        result.health = RunRecord::last().getHealth();
        return result;
    }
};

TEST_F(PlayScreenRunTest, ASeededRunPlaysToGameOverAndTheSameSeedReplaysIt) {
    const RunResult first = playSeeded(6);
    ASSERT_NE(dynamic_cast<MenuScreen*>(app->getCurrentScreen()), nullptr) << "the run ended on a menu";
    EXPECT_EQ(RunRecord::last().getRuns(), 1);
    EXPECT_LE(first.health, 0);
    EXPECT_GT(first.score, 0);
    EXPECT_EQ(app->getHScore(), first.score);

    const RunResult second = playSeeded(6);
    EXPECT_EQ(RunRecord::last().getRuns(), 2);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.level, first.level);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.health, first.health);
}

}  // namespace
}  // namespace playtest
