/*
 * Drives AdvHelper through JNI against a Java ads class and checks three things: the calls sent to
 * Java, the results that reach a recording delegate, and the state AdvHelper keeps. A typical test
 * sets the status each network will answer with, starts an attempt, and calls settle() so that the
 * Java callbacks are handled before anything is compared. Recorded results for full, gift and
 * native ads are pairs of status and network. Taking the calls also empties the list, so each
 * comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdvHelper.h"
#include "bridge/JavaClasses.h"
#include "tests/bridges/AdsRecorder.h"
#include "tests/bridges/BridgeTest.h"

using javaclass::kAdsHelper;

namespace bridgetest {
namespace {

using Result = AdsRecorder::Result;
using Calls = std::vector<std::string>;

class AdvHelperJvm : public BridgeJvmTest {
protected:
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before AdvHelper is used. The calls made by init() are moved aside, which lets each test
    // start with an empty list.
    void SetUp() override {
        BridgeJvmTest::SetUp();
        if (IsSkipped()) return;
        AdvHelper::init();
        initCalls = takeCalls();
    }
    // Sets the status that Java reports when this network is asked to show a full ad. The setting
    // stays in place for repeated attempts.
    static void answerFull(int network, int status) { java(kAdsHelper, "answerFull", "(II)V", network, status); }
    static void answerGift(int network, int status) { java(kAdsHelper, "answerGift", "(II)V", network, status); }
    static void answerNative(int network, int status) { java(kAdsHelper, "answerNative", "(II)V", network, status); }

    Calls initCalls;
    AdsRecorder recorder;
};

TEST_F(AdvHelperJvm, InitAsksForRemoteSettingsAndPreloadsTheFirstNetworks) {
    // The preloaded networks are the heads of the two step lists checked below: 2 for full ads and
    // 0 for native ones.
    EXPECT_EQ(initCalls, (Calls{"FIRDatabaseHelper.getIdxShowAds()", "AdsHelper.loadFullIfNeed(2)", "AdsHelper.loadNativeIfNeed(0)"}));
    EXPECT_EQ(AdvHelper::state().fullSteps, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(AdvHelper::state().nativeSteps, (std::vector<int>{0, 1}));
}

TEST_F(AdvHelperJvm, EveryNetworkFailingTriesEachOnceThenTellsTheDelegate) {
    for (int network : {0, 1, 2, 3}) answerFull(network, 0);
    AdvHelper::showFull(&recorder, false);
    settle();
    // The attempt starts at network 2 and preloads the following step, 0. Each failure then moves
    // on through 0, 1 and 3, and the delegate hears only about the last one, as status 0 from
    // network 3.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadFullIfNeed(0)", "AdsHelper.showAdFull(2,false)", "AdsHelper.showAdFull(0,false)",
                                  "AdsHelper.showAdFull(1,false)", "AdsHelper.showAdFull(3,false)"}));
    EXPECT_EQ(recorder.full, (std::vector<Result>{{0, 3}}));

    AdvHelper::showFull(&recorder, true);
    settle();
    const Calls next = takeCalls();
    // The first call of an attempt is the preload, so the show request is at index 1 and the list
    // must hold at least two entries.
    ASSERT_GE(next.size(), 2u);
    EXPECT_EQ(next[1], "AdsHelper.showAdFull(2,true)") << "the next attempt starts again with network 2";
}

TEST_F(AdvHelperJvm, SuccessfulAttemptsRotateThroughTheList) {
    for (int network : {0, 1, 2, 3}) answerFull(network, 2);
    // All five attempts start before any result is handled, so the position in the list has to
    // advance with the attempt itself. The fifth wraps round to network 2.
    for (int i = 0; i < 5; ++i) AdvHelper::showFull(&recorder, false);
    settle();
    Calls asked;
    for (const std::string& call : takeCalls()) {
        // Keeps only calls that begin with this text, which drops the preloads mixed in between.
        if (call.rfind("AdsHelper.showAdFull", 0) == 0) asked.push_back(call);
    }
    EXPECT_EQ(asked, (Calls{"AdsHelper.showAdFull(2,false)", "AdsHelper.showAdFull(0,false)", "AdsHelper.showAdFull(1,false)",
                            "AdsHelper.showAdFull(3,false)", "AdsHelper.showAdFull(2,false)"}));
    EXPECT_EQ(recorder.full.size(), 5u);
}

TEST_F(AdvHelperJvm, SkippedNetworkIsNeverAsked) {
    answerFull(0, 2);
    // Excluding 2, the head of the list, moves the attempt on to 0. No network has the number -1,
    // so the second argument excludes nothing.
    AdvHelper::showFullWithOutof(&recorder, 2, -1);
    settle();
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadFullIfNeed(0)", "AdsHelper.showAdFull(0,false)"}));
    EXPECT_EQ(recorder.full, (std::vector<Result>{{2, 0}}));
}

TEST_F(AdvHelperJvm, Status8FallsBackWithTheFlagSet) {
    for (int network : {0, 1, 2, 3}) answerFull(network, 8);
    AdvHelper::showFull(&recorder, false);
    settle();
    // The first request carries the caller's false, and the retries after status 8 carry true.
    // After status 0 the retries keep the caller's value.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadFullIfNeed(0)", "AdsHelper.showAdFull(2,false)", "AdsHelper.showAdFull(0,true)",
                                  "AdsHelper.showAdFull(1,true)", "AdsHelper.showAdFull(3,true)"}));
    EXPECT_EQ(recorder.full, (std::vector<Result>{{8, 3}}));
}

TEST_F(AdvHelperJvm, OneNetworkListHasNoFallback) {
    AdvHelper::setStepShowFull("3", false);
    answerFull(3, 0);
    AdvHelper::showFull(&recorder, false);
    settle();
    // With a single entry the next step is the same network, so 3 is both preloaded and shown, and
    // its failure goes straight to the delegate.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadFullIfNeed(3)", "AdsHelper.showAdFull(3,false)"}));
    EXPECT_EQ(recorder.full, (std::vector<Result>{{0, 3}}));
}

TEST_F(AdvHelperJvm, EmptyStoredListAsksNetworkZeroThenFallsBackOnOneZero) {
    AdvHelper::setStepShowFull("", true);
    // The default differs from the expected value, so a setting that was never written would show
    // up as "unset".
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", "unset"), "");
    AdvHelper::init();
    EXPECT_TRUE(AdvHelper::state().fullSteps.empty());
    // Throws away the calls made by the second init(), which are not part of the attempt being
    // checked.
    takeCalls();
    answerFull(0, 0);
    answerFull(1, 0);
    AdvHelper::showFull(&recorder, false);
    settle();
    // With no steps there is nothing to preload, and network 0 is asked first. Its failure
    // installs the list 1, 0 and goes on to network 1. Network 0 has already been tried, so the
    // attempt ends there with status 0 from network 1.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.showAdFull(0,false)", "AdsHelper.showAdFull(1,false)"}));
    EXPECT_EQ(AdvHelper::state().fullSteps, (std::vector<int>{1, 0}));
    EXPECT_EQ(recorder.full, (std::vector<Result>{{0, 1}}));
}

TEST_F(AdvHelperJvm, AdsSwitchedOffByJavaStopFullAndBannerButNotHideBanner) {
    java(kAdsHelper, "fireEnableAds", "(I)V", 0);
    // The switch takes effect only once the callback has been handled, so the calls below must not
    // come before this.
    settle();
    AdvHelper::showFull(&recorder, false);
    AdvHelper::showBanner(1, &recorder);
    AdvHelper::hideBanner();
    // Neither show request reaches Java while ads are off, but hiding does, so a banner that is
    // already visible can still be taken down.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.hideBanner()"}));
    java(kAdsHelper, "fireEnableAds", "(I)V", 1);
    settle();
    AdvHelper::showBanner(1, &recorder);
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.showBanner(1)"}));
    EXPECT_TRUE(log.contains("Adv: _enableAds"));
}

TEST_F(AdvHelperJvm, BannerResultReachesTheBannerDelegate) {
    AdvHelper::showBanner(1, &recorder);
    java(kAdsHelper, "fireShowBanner", "(II)V", 3, 50);
    settle();
    EXPECT_EQ(recorder.banner, (std::vector<Result>{{3, 50}}));
    EXPECT_TRUE(log.contains("Adv: onShowBanner"));
}

TEST_F(AdvHelperJvm, QueriesReturnTheJavaAnswers) {
    setAnswer("AdsHelper.isSHowbanner", "true");
    setAnswer("AdsHelper.getHeightBanner", "90");
    setAnswer("AdsHelper.isGiftForShow", "true");
    EXPECT_TRUE(AdvHelper::isSHowbanner());
    EXPECT_EQ(AdvHelper::getHeightBanner(), 90);
    EXPECT_TRUE(AdvHelper::isGiftForShow());
    AdvHelper::hideNative();
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.isSHowbanner()", "AdsHelper.getHeightBanner()", "AdsHelper.isGiftForShow()",
                                  "AdsHelper.hideNative()"}));
}

TEST_F(AdvHelperJvm, GiftRewardUsesOneOfTodaysAllowance) {
    // Fixes the starting allowance so that the 19 expected below is known to come from a single
    // reward.
    ASSERT_EQ(AdvHelper::state()._countShowAds, 20);
    answerGift(2, 5);
    EXPECT_EQ(AdvHelper::showGift(&recorder), 0);
    settle();
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadGiftIfNeed(0)", "AdsHelper.showGift(2)"}));
    EXPECT_EQ(recorder.gift, (std::vector<Result>{{5, 2}}));
    EXPECT_EQ(AdvHelper::state()._countShowAds, 19);
    // The count is written to the settings as well as kept in memory. The default of -100 cannot
    // be mistaken for a real count.
    EXPECT_EQ(scope.settings().getIntegerForKey("countAdsShowwithdate", -100), 19);
    EXPECT_TRUE(log.contains("Adv: onShowGift"));
}

TEST_F(AdvHelperJvm, GiftFallsBackOnFailureAndRefusedGiftRegistersNothing) {
    answerGift(2, 0);
    answerGift(0, 4);
    // Returns 0 when the gift attempt has started; the refusal further down returns 15 instead.
    EXPECT_EQ(AdvHelper::showGift(&recorder), 0);
    settle();
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadGiftIfNeed(0)", "AdsHelper.showGift(2)", "AdsHelper.showGift(0)"}));
    // Status 0 from network 2 leads to the fallback, while status 4 from network 0 ends the
    // attempt and is reported.
    EXPECT_EQ(recorder.gift, (std::vector<Result>{{4, 0}}));

    AdsRecorder other;
    EXPECT_EQ(AdvHelper::showGift(&other), 15) << "held back by the interval";
    EXPECT_TRUE(takeCalls().empty());
    // The refused call must leave the earlier registration in place. The cast gives the base
    // pointer type that the state holds.
    EXPECT_EQ(AdvHelper::state().mGiftDelegate, static_cast<AdvGiftDelegate*>(&recorder));
}

TEST_F(AdvHelperJvm, NativeAttemptFallsBackAndStatus7ClearsTheDelegate) {
    answerNative(0, 0);
    answerNative(1, 7);
    AdvHelper::showNative(&recorder, 4);
    settle();
    // The second argument, 4, is passed on unchanged to the fallback network.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadNativeIfNeed(1)", "AdsHelper.showNative(0,4)", "AdsHelper.showNative(1,4)"}));
    EXPECT_EQ(recorder.native, (std::vector<Result>{{7, 1}}));
    EXPECT_EQ(AdvHelper::state().mNativeDelegate, nullptr);
    // Java sends another result after the delegate was cleared; it has to be dropped without
    // reaching the recorder.
    java(kAdsHelper, "fireShowNative", "(II)V", 3, 1);
    settle();
    EXPECT_EQ(recorder.native.size(), 1u) << "no delegate after status 7";
}

TEST_F(AdvHelperJvm, NativeStepsComeFromTheirOwnList) {
    AdvHelper::setStepShowNative("3,1", true);
    EXPECT_EQ(scope.settings().getStringForKey("idxShowNative", ""), "3,1");
    EXPECT_EQ(AdvHelper::state().nativeSteps, (std::vector<int>{3, 1}));
    // Loads the head of the new native list, which is 3.
    AdvHelper::loadNativeForNext();
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadNativeIfNeed(3)"}));
}

TEST_F(AdvHelperJvm, ResultsArriveOnAJavaThreadAndReachTheDelegateOnTheMainThread) {
    std::vector<std::thread::id> logThreads;
    // The hook runs on whichever thread writes the line, so storing the thread id there shows
    // where the callback was logged.
    engine::LogHook previous = engine::setLogHook([&](std::string_view line) {
        if (line == "Adv: onShowFull") logThreads.push_back(std::this_thread::get_id());
    });
    AdvHelper::showFull(&recorder, false);
    java(kAdsHelper, "fireShowFull", "(II)V", 2, 2);
    static constexpr JavaMethod kAwait{"com/games/test/JavaSide", "awaitCallbacks", "()V", "awaitCallbacks"};
    // Waits for the Java side without running the main thread's queue, so the result can be
    // observed while it is still pending.
    JniCall::callStatic(kAwait);
    EXPECT_TRUE(recorder.full.empty()) << "nothing reaches the game before the main thread runs";
    EXPECT_EQ(engine::MainThreadQueue::instance().pendingCount(), 1u);
    runMainThread();
    // Restored before the fatal assertions, since one of them could leave the test early with a
    // hook that still refers to the local vector.
    engine::setLogHook(std::move(previous));

    ASSERT_EQ(logThreads.size(), 1u);
    EXPECT_NE(logThreads[0], std::this_thread::get_id()) << "the log line is written on the Java thread";
    EXPECT_EQ(recorder.full, (std::vector<Result>{{2, 2}}));
    ASSERT_EQ(recorder.threads.size(), 1u);
    EXPECT_EQ(recorder.threads[0], std::this_thread::get_id());
}

TEST_F(AdvHelperJvm, DestroyedDelegateReceivesNothing) {
    // Held by pointer so that it can be destroyed in the middle of the test, while results for all
    // four kinds of ad are waiting.
    auto doomed = std::make_unique<AdsRecorder>();
    AdvHelper::showFull(doomed.get(), false);
    AdvHelper::showBanner(1, doomed.get());
    AdvHelper::showNative(doomed.get(), 0);
    AdvHelper::showGiftWithOutof(doomed.get(), -1, -1);
    java(kAdsHelper, "fireShowFull", "(II)V", 2, 2);
    java(kAdsHelper, "fireShowBanner", "(II)V", 1, 1);
    java(kAdsHelper, "fireShowNative", "(II)V", 2, 0);
    java(kAdsHelper, "fireShowGift", "(II)V", 2, 0);
    doomed.reset();  // results are in flight; the delegate is gone before they are handled
    // Destroying the recorder has to clear all four registrations at once, because the queued
    // results look up their delegate only when they are handled.
    EXPECT_EQ(AdvHelper::state().mFullDelegate, nullptr);
    EXPECT_EQ(AdvHelper::state().mBannerDelegate, nullptr);
    EXPECT_EQ(AdvHelper::state().mNativeDelegate, nullptr);
    EXPECT_EQ(AdvHelper::state().mGiftDelegate, nullptr);
    settle();  // ASan reports any call into the destroyed delegate
}

}  // namespace
}  // namespace bridgetest
