#include "loading/AsyncTask.h"

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "loading/ObjData.h"
#include "loading/ThreadWapper.h"
#include "loading/msleep.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace std::chrono_literals;

// Waits without running any frame, so that nothing reaches the main thread meanwhile.
using testsupport::eventually;

class AsyncTaskTest : public testing::Test, public testsupport::GameHarness {
protected:
    const std::thread::id mainThread = std::this_thread::get_id();
};

// Pre on the main thread, the job on another with the argument, then post with the job's result;
// a job that returns null hands null on.
TEST_F(AsyncTaskTest, StagesRunInOrderOnTheirThreads) {
    int value = 42;
    for (void* returned : {static_cast<void*>(&value), static_cast<void*>(nullptr)}) {
        std::vector<std::string> stages;
        std::atomic<bool> jobOnWorker{false};
        void* delivered = &stages;
        AsyncTask* task = AsyncTask::create(
            [&] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                stages.push_back("pre");
            },
            [&](AsyncTask*, void* argument) -> void* {
                jobOnWorker = std::this_thread::get_id() != mainThread && argument == &value;
                return returned;
            },
            [&](void* result) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                stages.push_back("post");
                delivered = result;
            });
        task->execute(&value);
        EXPECT_TRUE(stages.empty()) << "pre waits for the main thread";
        ASSERT_TRUE(stepUntil([&] { return stages.size() == 2; }));
        EXPECT_EQ(stages, (std::vector<std::string>{"pre", "post"}));
        EXPECT_TRUE(jobOnWorker);
        EXPECT_EQ(delivered, returned);
    }
}

TEST_F(AsyncTaskTest, ASecondExecuteDoesNothing) {
    std::atomic<int> jobs{0};
    int posts = 0;
    AsyncTask* task = AsyncTask::create(
        nullptr, [&](AsyncTask*, void*) -> void* { return reinterpret_cast<void*>(static_cast<std::intptr_t>(++jobs)); },
        [&](void*) { ++posts; });
    task->execute(nullptr);
    task->execute(nullptr);
    ASSERT_TRUE(stepUntil([&] { return posts == 1; }));
    step(10);
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(posts, 1);
}

// Reports published before the main thread gets to them all arrive, oldest first, in the first
// delivery; the deliveries scheduled for the later reports find nothing left. Each report's
// object is held until it has been shown.
TEST_F(AsyncTaskTest, EarlyProgressArrivesInOrderInTheFirstDelivery) {
    engine::RefPtr<ObjData> first(ObjData::create());
    engine::RefPtr<ObjData> second(ObjData::create());
    step();  // the pool lets go of the two records
    std::atomic<bool> published{false};
    std::promise<void> finish;
    std::shared_future<void> finished = finish.get_future().share();
    std::vector<engine::Ref*> shown;
    int held = 0;
    engine::RefPtr<AsyncTask> task(AsyncTask::create(
        nullptr,
        [&](AsyncTask* self, void*) -> void* {
            self->publishProgress(first.get());
            self->publishProgress(nullptr);
            self->publishProgress(second.get());
            published = true;
            finished.wait();
            return nullptr;
        },
        [&](engine::Ref* progress) {
            shown.push_back(progress);
            if (progress) held += progress->getReferenceCount();
        },
        nullptr));
    step();  // and of the task
    task->execute(nullptr);
    ASSERT_TRUE(eventually([&] { return published.load(); }));
    EXPECT_EQ(first->getReferenceCount(), 2) << "the report holds its object";
    task->onProgress();
    EXPECT_EQ(shown, (std::vector<engine::Ref*>{first.get(), nullptr, second.get()}));
    EXPECT_EQ(held, 4) << "still held while shown";
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(second->getReferenceCount(), 1);
    engine::MainThreadQueue::instance().runPending();
    EXPECT_EQ(shown.size(), 3u);
    finish.set_value();
    ASSERT_TRUE(eventually([&] { return task->getReferenceCount() == 1; }));
}

// Without postExecute the worker lets go of the task as soon as its job has returned.
TEST_F(AsyncTaskTest, TaskWithoutPostIsReleasedByItsWorker) {
    std::atomic<bool> ran{false};
    engine::RefPtr<AsyncTask> task(AsyncTask::create([&](AsyncTask*, void*) -> void* {
        ran = true;
        return &ran;
    }));
    step();  // the pool's reference goes
    ASSERT_EQ(task->getReferenceCount(), 1);
    task->execute(&ran);
    ASSERT_TRUE(eventually([&] { return ran && task->getReferenceCount() == 1; }));
}

std::atomic<std::thread::id> gEntryThread;

TEST(ThreadWapperTest, RunsTheEntryOnAnotherThreadAndSleepsInMicroseconds) {
    static int object = 0;
    EXPECT_EQ(ThreadWapper::create(&object,
                                   [](void* given) -> void* {
                                       msleep(1000);
                                       if (given == &object) gEntryThread = std::this_thread::get_id();
                                       return nullptr;
                                   }),
              0);
    ASSERT_TRUE(eventually([] { return gEntryThread.load() != std::thread::id(); }));
    EXPECT_NE(gEntryThread.load(), std::this_thread::get_id());
    const auto before = std::chrono::steady_clock::now();
    msleep(2000);
    const auto slept = std::chrono::steady_clock::now() - before;
    // Two milliseconds; a count taken as milliseconds would sleep two seconds. The upper bound
    // leaves a loaded machine a second of slack.
    EXPECT_GE(slept, 2ms);
    EXPECT_LT(slept, 1s) << "the count is in microseconds";
}

}  // namespace
