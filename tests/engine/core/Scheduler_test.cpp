/*
 * Drives a scheduler by hand in steps of one sixtieth of a second and checks on which frames
 * callbacks run, in which order and with what time. A callback belongs to a target, which is just
 * an address: timers also carry a key, while updates carry a priority. Pausing and removal work on
 * the whole target. The later tests change the schedule from inside running callbacks, where new
 * entries have to wait for the next frame.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"

using engine::Scheduler;

namespace {

constexpr float kDt = 1.0f / 60;

class SchedulerTest : public testing::Test {
protected:
    Scheduler scheduler;
    int targetA = 0, targetB = 0;  // addresses serve as targets

    void frames(int count) {
        for (int i = 0; i < count; ++i) scheduler.update(kDt);
    }
};

struct TimingCase {
    const char* name;
    float interval;
    // Counts the calls after the first: 0 gives one call and 2 gives three.
    unsigned repeat;
    // Takes the place of the first interval and is not added to it: delay 1 with interval 0.5
    // calls on frame 60 and then on 90. With no delay the first call comes after one interval.
    float delay;
    int frames;
    std::vector<int> expectedCallFrames;  // 1-based frame numbers
};

class SchedulerTimingTest : public SchedulerTest, public testing::WithParamInterface<TimingCase> {};

}  // namespace

TEST_P(SchedulerTimingTest, CallsOnTheFramesTheTimingGives) {
    const TimingCase& c = GetParam();
    std::vector<int> calls;
    int frame = 0;
    scheduler.schedule([&](float) { calls.push_back(frame); }, &targetA, c.interval, c.repeat, c.delay, false, "t");
    // The loop counts in the outer `frame`, which the callback reads by reference. A counter local
    // to the loop would leave every recorded call at 0.
    for (frame = 1; frame <= c.frames; ++frame) scheduler.update(kDt);
    EXPECT_EQ(calls, c.expectedCallFrames);
}

// Cases that end run on well past their last call, so a surplus call would show:
// delay_then_interval goes to frame 200, though a third call would come on 120. In
// remainder_carries the clock reads 0.033 on frame 2, fires and keeps 0.008; frame 3 brings that
// to 0.025 and fires again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimingTest,
    testing::Values(TimingCase{"every_frame", 0, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
                    // 0.01 s at 60 frames per second: at most once a frame.
                    TimingCase{"shorter_than_a_frame", 0.01f, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
                    TimingCase{"every_half_second", 0.5f, Scheduler::kRepeatForever, 0, 91, {30, 60, 90}},
                    // The remainder carries: 0.025 s fires on frames 2, 3, 5, 6, 8 ... (every 1.5 frames).
                    TimingCase{"remainder_carries", 0.025f, Scheduler::kRepeatForever, 0, 6, {2, 3, 5, 6}},
                    TimingCase{"three_calls", 0, 2, 0, 6, {1, 2, 3}},
                    TimingCase{"once_after_a_second", 0, 0, 1, 120, {60}},
                    TimingCase{"delay_then_interval", 0.5f, 1, 1, 200, {60, 90}}),
    [](const testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, CallbackReceivesTheTimeSinceItsLastCall) {
    std::vector<float> received;
    scheduler.schedule([&](float dt) { received.push_back(dt); }, &targetA, 0.5f, false, "t");
    // 60 frames make one second and so two calls, each given the half second it waited for and not
    // the length of a frame.
    frames(60);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NEAR(received[0], 0.5f, 1e-4);
    EXPECT_NEAR(received[1], 0.5f, 1e-4);

    std::vector<float> once;
    scheduler.scheduleOnce([&](float dt) { once.push_back(dt); }, &targetB, 0.25f, "once");
    // Twice the 15 frames needed for 0.25 s, so a callback that repeated would be caught.
    frames(30);
    ASSERT_EQ(once.size(), 1u);
    // The extra frame of tolerance allows for a call that comes one step late because of rounding.
    EXPECT_NEAR(once[0], 0.25f, 1e-4 + kDt);
    EXPECT_FALSE(scheduler.isScheduled("once", &targetB));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimedCallbacks) {
    std::vector<std::string> order;
    int targetC = 0;
    // Scheduled first but expected last: updates run before timers whatever the order of
    // scheduling. Among the updates the lower number goes first, and the two with 5 keep the order
    // in which they were added.
    scheduler.schedule([&](float) { order.push_back("timer"); }, &targetA, 0, false, "t");
    scheduler.scheduleUpdate([&](float) { order.push_back("update5"); }, &targetA, 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("update-1"); }, &targetB, -1, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("update5b"); }, &targetC, 5, false);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update-1", "update5", "update5b", "timer"}));
}

TEST_F(SchedulerTest, PausedTargetsStandStillAndResume) {
    int a = 0, b = 0;
    scheduler.schedule([&](float) { ++a; }, &targetA, 0, false, "t");
    scheduler.scheduleUpdate([&](float) { ++a; }, &targetA, 0, false);
    scheduler.schedule([&](float) { ++b; }, &targetB, 0, false, "t");
    scheduler.pauseTarget(&targetA);
    frames(3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    scheduler.resumeTarget(&targetA);
    frames(1);
    // Two calls from one frame, as the timer and the update of targetA both count in `a`. The
    // three paused frames are not made up for.
    EXPECT_EQ(a, 2);

    // Scheduling with `paused` pauses the target; a paused timer does not age.
    std::vector<float> received;
    scheduler.schedule([&](float dt) { received.push_back(dt); }, &targetB, 0.5f, true, "late");
    frames(60);
    EXPECT_TRUE(received.empty());
    scheduler.resumeTarget(&targetB);
    // 0.5 s is 30 frames. Had the 60 paused frames counted, the timer would fire within these 29.
    frames(29);
    EXPECT_TRUE(received.empty());
    frames(1);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(SchedulerTest, SchedulingFromInsideCallbacksIsSafe) {
    std::vector<std::string> calls;
    // A callback that unschedules itself, one that replaces itself, and one that adds a new one.
    scheduler.schedule([&](float) {
        calls.push_back("self-removing");
        scheduler.unschedule("self", &targetA);
    }, &targetA, 0, false, "self");
    scheduler.schedule([&](float) {
        calls.push_back("replacing");
        // The same key on the same target replaces the entry that is running. The replacement
        // waits for the next frame, so one frame never calls both.
        scheduler.schedule([&](float) { calls.push_back("replacement"); }, &targetA, 0, false, "replace");
    }, &targetA, 0, false, "replace");
    scheduler.scheduleUpdate([&](float) {
        calls.push_back("update");
        // The lambda keeps using its captures after removing itself, so the scheduler must hold on
        // to the callback until it returns.
        scheduler.unscheduleUpdate(&targetB);
        scheduler.scheduleUpdate([&](float) { calls.push_back("new-update"); }, &targetB, -10, false);
        // Timers run after updates, yet this one is not called in the frame that added it.
        scheduler.schedule([&](float) { calls.push_back("added"); }, &targetB, 0, false, "added");
    }, &targetB, 0, false);

    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "self-removing", "replacing"}));
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"new-update", "replacement", "added"}));
    EXPECT_TRUE(scheduler.isUpdateScheduled(&targetB));
    EXPECT_FALSE(scheduler.isScheduled("self", &targetA));
}

TEST_F(SchedulerTest, UnschedulingOneTargetFromAnotherCallbackSkipsIt) {
    int b = 0;
    // The killer is scheduled before the victim and so runs first, which means the victim is
    // removed while the timers of that frame are being worked through.
    scheduler.schedule([&](float) { scheduler.unscheduleAllForTarget(&targetB); }, &targetA, 0, false, "killer");
    scheduler.schedule([&](float) { ++b; }, &targetB, 0, false, "victim");
    scheduler.scheduleUpdate([&](float) { ++b; }, &targetB, 1, false);
    frames(1);
    // The update ran before the timers; the victim timer came after the killer.
    EXPECT_EQ(b, 1);
    frames(2);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(scheduler.isScheduled("victim", &targetB));
}

// A target is only an address, and a later object may be given the same one. A pause left behind
// would silently hold back the callbacks of the newcomer.
TEST_F(SchedulerTest, RemovedTargetForgetsItsPause) {
    scheduler.pauseTarget(&targetA);
    scheduler.removeTarget(&targetA);
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &targetA, 0, false, "t");
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TimeScaleStretchesTheClock) {
    int calls = 0;
    scheduler.setTimeScale(2);
    scheduler.schedule([&](float) { ++calls; }, &targetA, 1, false, "t");
    // 30 frames are half a second of real steps, which a scale of 2 turns into the one second the
    // timer needs.
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RunOnMainThreadGoesThroughTheQueue) {
    int ran = 0;
    // The function is only queued here and runs when the queue is worked off; the fixture's
    // scheduler takes no part and is never updated.
    Scheduler::runOnMainThread([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    engine::MainThreadQueue::instance().runPending();
    EXPECT_EQ(ran, 1);
}
