#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ads/AdvHelper.h"
#include "bridge/FBHelper.h"
#include "bridge/NativeCallbacks.h"
#include "engine/base/MainThreadQueue.h"
#include "tests/bridges/AdsRecorder.h"
#include "tests/bridges/BridgeTest.h"

namespace bridgetest {
namespace {

// Callbacks that arrive on many threads at once while the main thread plays the game: all work
// reaches the ad pacing, the settings and the delegates on the main thread only. This test needs
// no JVM (the int callbacks do not touch their environment), so it runs under ThreadSanitizer.
TEST(HandOff, CallbacksFromManyThreadsReachTheGameOnlyOnTheMainThread) {
    SettingsScope scope;
    AdsRecorder recorder;
    AdvHelper::setStepShowFull("1", false);
    AdvHelper::showBanner(1, &recorder);

    constexpr int kThreads = 4;
    constexpr int kCallbacksPerThread = 200;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> javaThreads;
    for (int t = 0; t < kThreads; ++t) {
        javaThreads.emplace_back([t, &running] {
            for (int i = 0; i < kCallbacksPerThread; ++i) {
                Java_com_games_helper_ads_AdsHelper_onShowFull(nullptr, nullptr, 2, t);
                Java_com_games_helper_ads_AdsHelper_onShowBanner(nullptr, nullptr, t, i);
                Java_com_games_helper_fb_FBHelper_onSubmitScore(nullptr, nullptr, t * 1000 + i);
                Java_com_games_helper_ads_AdsHelper_enableAds(nullptr, nullptr, 1);
            }
            running.fetch_sub(1);
        });
    }
    // The main thread keeps playing: it asks for ads and runs what has been handed over, at least
    // once, since the Java threads may all be done before it is scheduled.
    do {
        AdvHelper::showFull(&recorder, false);
        runMainThread();
    } while (running.load() > 0);
    for (auto& thread : javaThreads) thread.join();
    runMainThread();

    EXPECT_EQ(recorder.full.size(), static_cast<std::size_t>(kThreads * kCallbacksPerThread));
    EXPECT_EQ(recorder.banner.size(), static_cast<std::size_t>(kThreads * kCallbacksPerThread));
    for (std::thread::id id : recorder.threads) ASSERT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(scope.settings().getIntegerForKey("maxscorep", 0), (kThreads - 1) * 1000 + kCallbacksPerThread - 1);
    EXPECT_TRUE(AdvHelper::state()._IsShowAds);
}

TEST(HandOff, NothingHappensUntilTheMainThreadRuns) {
    SettingsScope scope;
    AdsRecorder recorder;
    AdvHelper::showFull(&recorder, false);
    std::thread([] {
        Java_com_games_helper_ads_AdsHelper_onShowFull(nullptr, nullptr, 2, 1);
        Java_com_games_helper_ads_AdsHelper_enableAds(nullptr, nullptr, 0);
        Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds(nullptr, nullptr, nullptr, nullptr, 3, 4000);
    }).join();
    EXPECT_TRUE(recorder.full.empty());
    EXPECT_TRUE(AdvHelper::state()._IsShowAds);
    EXPECT_EQ(engine::MainThreadQueue::instance().pendingCount(), 3u);
    runMainThread();
    EXPECT_EQ(recorder.full, (std::vector<AdsRecorder::Result>{{2, 1}}));
    EXPECT_FALSE(AdvHelper::state()._IsShowAds);
    EXPECT_EQ(AdvHelper::state()._totalTimesShow, 3);
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", "unset"), "") << "a null Java string reads as empty";
}

}  // namespace
}  // namespace bridgetest
