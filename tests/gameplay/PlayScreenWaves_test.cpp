/*
 * Plays a live screen frame by frame and checks how waves, levels, the boss and enemy fire follow
 * one another. The fixture's helpers bring on a wave, empty it or jump to a tick, and the tests
 * then read the screen's own fields, chiefly wavesLeft, waitNextLevel, bossShootPhase and
 * countFrame. Emptying a wave, erasing it and making its successor take separate frames, so the
 * number of step calls between two checks is part of what is tested.
 */
#include <cstdint>
#include <vector>

#include "ads/AdvHelper.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

using PlayScreenWavesTest = PlayScreenTest;

TEST_F(PlayScreenWavesTest, AnEmptyWaveEndsAndTheNextComesOnTheFollowingFrame) {
    startWithWave();
    ASSERT_GE(screen->wavesLeft, 2);
    const int wavesLeft = screen->wavesLeft;
    NodeFliesModel* first = wave();
    clearWave();
    step();
    EXPECT_TRUE(screen->listNodeFlies.empty()) << "erased, not replaced in the same frame";
    EXPECT_EQ(screen->wavesLeft, wavesLeft - 1);
    EXPECT_EQ(screen->getGameLevel(), 1);
    step();
    ASSERT_EQ(screen->listNodeFlies.size(), 1u);
    EXPECT_NE(wave(), first);
}

TEST_F(PlayScreenWavesTest, AClearedLevelRaisesTheLevelAndPausesThreeTicks) {
    startWithWave();
    finishLevel();
    EXPECT_EQ(screen->getGameLevel(), 2);
    EXPECT_EQ(screen->lblLevel->getString(), "Level: 2");
    EXPECT_EQ(screen->waitNextLevel, 3);
    EXPECT_GE(screen->wavesLeft, 2);
    EXPECT_LE(screen->wavesLeft, 4);

    // The loop covers two ticks, 3 to 2 and 2 to 1, with no wave after either. The third tick,
    // below, reaches 0 and makes the wave in the same frame.
    for (int tick = 3; tick > 1; --tick) {
        EXPECT_EQ(screen->waitNextLevel, tick);
        stepToTick();
        EXPECT_TRUE(screen->listNodeFlies.empty()) << "no wave during the pause";
    }
    stepToTick();
    EXPECT_EQ(screen->waitNextLevel, 0);
    EXPECT_EQ(screen->listNodeFlies.size(), 1u) << "the frame of the third tick makes the wave";
}

TEST_F(PlayScreenWavesTest, LevelFiveIsTheBossAloneAndItsDefeatLeadsToLevelSix) {
    startWithWave();
    // Level 4 is set directly, so that finishing it leads straight to the boss level with its
    // single wave.
    screen->gameLevel = 4;
    finishLevel();
    EXPECT_EQ(screen->getGameLevel(), 5);
    EXPECT_EQ(screen->wavesLeft, 1);
    nextWaveNow();
    ASSERT_TRUE(wave()->isBoss());
    ASSERT_EQ(wave()->getVectorFlies().size(), 1u);
    EXPECT_EQ(screen->bossShootPhase, 0);
    FlyModel* boss = wave()->getVectorFlies().front();

    shieldPlane();
    stepSeconds(4.1f);  // down to y 950, where it can be hurt
    ASSERT_LE(boss->getPositionY(), 1200);
    // The score is read before the burst, so 6500 is what the boss alone adds.
    const int score = screen->getScore();
    burstOn(boss, boss->getHealth());
    step();
    EXPECT_EQ(screen->getScore(), score + 6500);
    // One frame after the defeat the emptied wave is still in the list, which is why wave() can be
    // used here. The level rises on the next step.
    EXPECT_EQ(screen->bossShootPhase, -1);
    EXPECT_TRUE(onLayer<ItemModel>().empty()) << "the boss leaves no item";
    EXPECT_TRUE(wave()->getVectorFlies().empty());
    step();
    EXPECT_EQ(screen->getGameLevel(), 6);
    EXPECT_GE(screen->wavesLeft, 2);
    nextWaveNow();
    EXPECT_FALSE(wave()->isBoss());
}

TEST_F(PlayScreenWavesTest, TheBossFiresOneVolleyEveryFiveTicksOnFrameForty) {
    startWithWave();
    ASSERT_NE(toBossFight(), nullptr);
    shieldPlane();
    std::vector<int> phasesFired;
    std::uint64_t newest = 0;
    // Eleven ticks hold the volleys of ticks 4 and 9 and stop short of a third at tick 14.
    for (int frame = 0; frame < 11 * kTickFrames; ++frame) {
        const bool fireFrame = screen->countFrame == 39;  // becomes 40 in this frame
        // A volley may go on adding bullets after frame 40. The check against stray fire is
        // therefore skipped while enemy bullets were already out before the step.
        const bool volleyRunning = !bulletsOf(BulletModel::kCategoryFly).empty();
        step();
        const bool fired = newcomers(BulletModel::kCategoryFly, newest) > 0;
        if (fired && fireFrame) phasesFired.push_back(screen->bossShootPhase);
        if (!fireFrame && !volleyRunning) {
            EXPECT_FALSE(fired) << "a volley starts on frame 40 only";
        }
    }
    ASSERT_EQ(phasesFired.size(), 2u) << "ticks 4 and 9 after the boss came";
    EXPECT_EQ(phasesFired[0], 4);
    EXPECT_EQ(phasesFired[1], 4);
}

TEST_F(PlayScreenWavesTest, AnOrdinaryWaveFiresAtMostOneAimedShotPerTickAndOnlyOnFrameForty) {
    startWithWave();
    freezeWave();
    shieldPlane(2);
    int ticksWithShot = 0;
    const int ticks = 20;
    std::uint64_t newest = 0;
    for (int frame = 0; frame < ticks * kTickFrames; ++frame) {
        const bool fireFrame = screen->countFrame == 39;
        step();
        const int shots = newcomers(BulletModel::kCategoryFly, newest);
        // Both chances together give 0.4 * 0.5 = 0.2, about 4 shots in 20 ticks, so the bounds of
        // 0 and 20 below are wide.
        EXPECT_LE(shots, fireFrame ? 1 : 0);
        if (shots > 0) ++ticksWithShot;
    }
    EXPECT_GT(ticksWithShot, 0);
    EXPECT_LT(ticksWithShot, ticks) << "four in ten, halved again by the fly's own even chance";
}

TEST_F(PlayScreenWavesTest, EveryFourthCompletedLevelAsksForAnInterstitialWithTheScreenAsDelegate) {
    startWithWave();
    for (int level = 1; level <= 8; ++level) {
        log.clear();
        finishLevel();
        ASSERT_EQ(screen->getGameLevel(), level + 1);
        const bool fourth = level % 4 == 0;
        EXPECT_EQ(adRequested(), fourth) << "after level " << level;
        // The count runs 1, 2, 3, 0 and again 1, 2, 3, 0. The boss level, 5, counts like the
        // others.
        EXPECT_EQ(screen->countWaveAds, level % 4);
        if (fourth) {
            EXPECT_EQ(AdvHelper::state().mFullDelegate, screen);
        }
        nextWaveNow();
    }
}

TEST_F(PlayScreenWavesTest, FliesThatLeaveUnhurtStillEndTheWave) {
    startWithWave();
    shieldPlane(4);
    const int wavesLeft = screen->wavesLeft;
    int frames = 0;
    // The limit of 5400 frames turns a flight that never ends into a failed assertion instead of
    // an endless loop.
    while (!wave()->getVectorFlies().empty() && frames < 60 * 90) {
        step();
        ++frames;
        // Nothing the plane fires gets far.
        for (BulletModel* bullet : bulletsOf(BulletModel::kCategoryMain)) bullet->removeFromParent();
    }
    ASSERT_TRUE(wave()->getVectorFlies().empty()) << "every flight ends";
    EXPECT_EQ(screen->getScore(), 0);
    step();
    EXPECT_EQ(screen->wavesLeft, wavesLeft - 1);
    EXPECT_EQ(screen->getGameLevel(), 1);
}

}  // namespace
}  // namespace playtest
