// Exact frame timing: an action of d seconds completes on the frame its elapsed time reaches d,
// and leftover time carries from one action of a chain into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using actiontest::ActionTest;

// One row of the timing table: an action of this duration, stepped by dt seconds, must complete on
// exactly this frame, counted from 1. For 0.5 s at 0.3 s per step, the elapsed times are 0.3 and
// 0.6, so it ends on frame 2.
struct TimingCase {
    float duration;
    float dt;
    int frames;
};

// TEST_P needs a fixture that carries the parameter. Deriving from ActionTest as well keeps the
// node and the stepping helpers.
class ActionTimingTable : public ActionTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTable, MoveToEndsOnTheFrameItsDurationIsReachedAndLandsExactly) {
    const TimingCase c = GetParam();
    node->setPosition(10, 20);
    node->runAction(MoveTo::create(c.duration, {370, 620}));
    // Every frame before the last must leave the action running and short of its goal. With one
    // expected frame the loop is skipped, so a move without duration has to finish in the single
    // step below.
    for (int frame = 1; frame < c.frames; ++frame) {
        step(1, c.dt);
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early, on frame " << frame;
        ASSERT_NE(node->getPosition(), Vec2(370, 620));
    }
    step(1, c.dt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Compares exactly, without a tolerance: the last step must land on the given end point and
    // leave no rounding error from interpolation.
    EXPECT_EQ(node->getPosition(), Vec2(370, 620));
}

INSTANTIATE_TEST_SUITE_P(Durations, ActionTimingTable,
                         testing::Values(TimingCase{1.0f, 1.0f / 60, 60},   // the 1 s move of "GAME OVER"
                                         TimingCase{0.25f, 1.0f / 60, 15},  // screen slides
                                         TimingCase{0.1f, 1.0f / 60, 6},    // button zoom
                                         TimingCase{1.3f, 1.0f / 60, 78},   // player bullet flight
                                         TimingCase{4.0f, 1.0f / 60, 240},  // boss entry
                                         TimingCase{1.0f, 0.01f, 100},      // float steps that fall short
                                         TimingCase{0.5f, 0.3f, 2},         // a step past the end
                                         TimingCase{0.0f, 1.0f / 60, 1}),   // no duration: first step
                         [](const testing::TestParamInfo<TimingCase>& info) {
                             // Test names must be unique and made of letters and digits, so the
                             // step is rounded to whole milliseconds: 60 frames of 1/60 s become
                             // "Frames60Of17ms". Two rows with the same frame count and rounded
                             // step would clash.
                             return "Frames" + std::to_string(info.param.frames) + "Of" +
                                    std::to_string(static_cast<int>(std::lround(info.param.dt * 1000))) + "ms";
                         });

TEST_F(ActionTest, LeftoverTimeCarriesIntoTheNextActionOfASequence) {
    // Steps of 0.2 s over two 0.25 s moves: the second step is 0.15 s into the second move.
    node->setPosition(0, 0);
    node->runAction(Sequence::create(MoveTo::create(0.25f, {100, 0}), MoveTo::create(0.25f, {100, 100})));
    // 0.2 of 0.25 s is 80 % of the first move, so x is 80.
    step(1, 0.2f);
    EXPECT_NEAR(node->getPositionX(), 80, 1e-3);
    step(1, 0.2f);
    // The first move must be brought to its end before the second starts from there. The 0.15 s
    // left over is 60 % of the second move, hence y at 60.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
    step(1, 0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ASequenceEndsOnTheFrameOfItsSummedDurationsAndRunsItsCallBackThere) {
    // The game-over label: move 1 s, wait 2 s, move 1 s, call back.
    int calledOnFrame = -1;
    int frame = 0;
    node->runAction(Sequence::create(MoveTo::create(1, {360, 600}), DelayTime::create(2), MoveTo::create(1, {920, 600}),
                                     CallFunc::create([&] { calledOnFrame = frame; })));
    // The count goes up before the step, so the call-back records frames from 1. The -1 means "not
    // called yet", and the limit of 300 ends the loop if the call never comes.
    while (frame < 300 && calledOnFrame < 0) {
        ++frame;
        step();
    }
    // 1 + 2 + 1 seconds make 240 frames. The call-back takes no time and belongs to the frame in
    // which the last move ends.
    EXPECT_EQ(calledOnFrame, 240);
    EXPECT_EQ(node->getPosition(), Vec2(920, 600));
}

TEST_F(ActionTest, InstantActionsRunInTheStepThatReachesThem) {
    std::vector<int> order;
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), CallFunc::create([&] { order.push_back(2); }),
                                     DelayTime::create(0.5f), CallFunc::create([&] { order.push_back(3); })));
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The two leading call-backs use no time, so the delay already received the whole first frame.
    // Of its 30 frames 29 are left.
    EXPECT_EQ(framesUntil([&] { return order.size() == 3; }), 29);
}

TEST_F(ActionTest, RepeatForeverOfDelayAndCallBackCallsBackOncePerPeriod) {
    // Runs with a step that divides the second into 60 frames and with one whose float sum falls
    // slightly short of whole seconds. Over 20 periods, any error carried from one to the next
    // would move a call to another frame.
    for (float dt : {1.0f / 60, 0.01f}) {
        SCOPED_TRACE(dt);
        std::vector<int> frames;
        int frame = 0;
        node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1), CallFunc::create([&] { frames.push_back(frame); }))));
        const int perSecond = dt == 0.01f ? 100 : 60;
        for (frame = 1; frame <= 20 * perSecond; ++frame) step(1, dt);
        ASSERT_EQ(frames.size(), 20u);
        for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], perSecond * static_cast<int>(i + 1));
        // The call-back holds references to this pass's frames and frame. It must be stopped
        // before they go out of scope and the next pass steps the same node.
        node->stopAllActions();
    }
}

TEST_F(ActionTest, RepeatForeverCatchesUpWithinOneLongStep) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }))));
    // 0.55 s holds five whole periods of 0.1 s and leaves 0.05 s. The next step adds the missing
    // 0.05 s for the sixth call, so the remainder must be kept.
    step(1, 0.55f);
    EXPECT_EQ(calls, 5);
    step(1, 0.05f);
    EXPECT_EQ(calls, 6);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantBodyRunsOncePerFrame) {
    int calls = 0;
    // A body without duration uses up none of the step's time. Repeating until that time is spent
    // would never return, so it runs once in each step.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, RepeatRunsItsBodyNTimesBackToBack) {
    // A boss pattern: 7 steps, each a call-back followed by 0.7 s. The first call-back is at time 0,
    // inside the first frame; each next one 0.7 s (42 frames) later.
    std::vector<int> frames;
    int frame = 0;
    // Each body lasts 42 frames and the next starts in the step that ends it. The second call
    // therefore falls on frame 42 and the seventh on 6 * 42 = 252. All seven bodies take 294
    // frames, well inside the 400 stepped.
    node->runAction(Repeat::create(Sequence::create(CallFunc::create([&] { frames.push_back(frame); }), DelayTime::create(0.7f)), 7));
    for (frame = 1; frame <= 400; ++frame) step();
    EXPECT_EQ(frames, (std::vector<int>{1, 42, 84, 126, 168, 210, 252}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatOfZeroTimesEndsAtOnce) {
    int calls = 0;
    // With a count of zero the body is never run, but the action still needs one step before it is
    // removed.
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    node->setPosition(0, 0);
    auto* spawn = Spawn::create(MoveBy::create(0.5f, {50, 0}), MoveBy::create(1, {0, 100}));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    step(30);
    // The 0.5 s move is over, yet the spawn has to stay until its 1 s move ends, 30 frames later.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(framesUntilIdle(), 30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

TEST_F(ActionTest, LeftoverOfASpawnGoesToTheNextAction) {
    node->setPosition(0, 0);
    // The spawn lasts 0.25 s, its longer part, so a 0.3 s step passes on 0.05 s, or 10 % of the
    // next move. Counting from the shorter part would pass on 0.2 s and give y = 40.
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.1f, {10, 0}), DelayTime::create(0.25f)),
                                     MoveBy::create(0.5f, {0, 100})));
    step(1, 0.3f);  // 0.05 s into the second move
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
}

TEST_F(ActionTest, DurationsOfCompositesAddUp) {
    // The call-back is empty and never run; it only shows that an instant action adds nothing to 1
    // + 0.5 s.
    EXPECT_FLOAT_EQ(Sequence::create(DelayTime::create(1), MoveBy::create(0.5f, {}), CallFunc::create({}))->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(Repeat::create(DelayTime::create(0.15f), 30)->getDuration(), 4.5f);
    // An empty list of actions is accepted and lasts no time.
    EXPECT_FLOAT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{})->getDuration(), 0);
}

}  // namespace
