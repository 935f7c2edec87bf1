/*
 * Exercises the native helpers for the game, device, ads, remote settings, analytics, video and
 * sound recording against a Java side that records what it is asked. Requests go down through
 * JniCall and come back as text from takeCalls, which also empties the record, so a comparison
 * covers just the calls since the previous take. Answers travel the other way: a test makes Java
 * fire a callback, settle waits for it and runs the queued work on this thread, and then state,
 * settings, log or delegates are compared. A check placed before settle could run before the
 * callback's work.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdvHelper.h"
#include "ads/FIRHelper.h"
#include "bridge/AudioHelper.h"
#include "bridge/AudioRecordDelegate.h"
#include "bridge/DeviceHelper.h"
#include "bridge/GameHelper.h"
#include "bridge/JavaClasses.h"
#include "bridge/VideoHelper.h"
#include "tests/bridges/BridgeTest.h"

using javaclass::kAudioHelper;
using javaclass::kFIRDatabaseHelper;
using javaclass::kGameHelper;
using javaclass::kVideoHelper;

namespace bridgetest {
namespace {

using Calls = std::vector<std::string>;

using PlatformJvm = BridgeJvmTest;

// The expected texts show where the Java call differs from the C++ one: shareApp drops both of its
// arguments, and the score and leaderboard calls land in GGHelper instead of GameHelper. The
// address holds a three-byte UTF-8 character, which must survive the trip through a Java string.
TEST_F(PlatformJvm, GameHelperPassesItsArgumentsAsTheSignaturesSay) {
    GameHelper::openWeb("https://example.org/?q=\xE1\xBB\x87");
    GameHelper::gotoStore("store-id");
    GameHelper::rate();
    GameHelper::callPhone("0123");
    GameHelper::shareApp("any text", "Gnatwing");
    GameHelper::shareImg("a", "b");
    GameHelper::submitScore(77, "board");
    GameHelper::showLeaderBoard("board");
    // Java bytes are signed, so 255 is recorded as 255 - 256 = -1.
    const unsigned char bytes[] = {1, 2, 255};
    GameHelper::reSizeImg(bytes, 3, "img.png", 64, 32);
    // A null pointer with length 0 must arrive as an empty array, recorded as [], and the call
    // must still be made.
    GameHelper::reSizeImg(nullptr, 0, "empty.png", 1, 2);
    GameHelper::reSizeImg("path.png", 5, 6);
    EXPECT_EQ(takeCalls(), (Calls{"GameHelper.openWeb(\"https://example.org/?q=\xE1\xBB\x87\")", "GameHelper.gotoStore(\"store-id\")",
                                  "GameHelper.rate()", "GameHelper.callPhone(\"0123\")", "GameHelper.shareApp()",
                                  "GameHelper.shareImg(\"a\",\"b\")", "GGHelper.submitScore(77,\"board\")",
                                  "GGHelper.showLeaderBoard(\"board\")", "GameHelper.reSizeImg([1, 2, -1],3,\"img.png\",64,32)",
                                  "GameHelper.reSizeImg([],0,\"empty.png\",1,2)", "GameHelper.reSizeImg(\"path.png\",5,6)"}));
}

// Before setAnswer the Java side replies false or an empty text, so each query is checked against
// a changed answer and not just a default. The count of 5 is two checkInstallStep1 calls, one
// checkInstallStep2 and two getDeviceId.
TEST_F(PlatformJvm, QueriesReturnTheJavaAnswer) {
    EXPECT_FALSE(GameHelper::checkInstallStep1("pkg"));
    setAnswer("GameHelper.checkInstallStep1", "true");
    setAnswer("GameHelper.checkInstallStep2", "true");
    EXPECT_TRUE(GameHelper::checkInstallStep1("pkg"));
    EXPECT_TRUE(GameHelper::checkInstallStep2("pkg"));

    EXPECT_EQ(DeviceHelper::getDeviceId(), "");
    // This character takes four bytes in UTF-8 but a surrogate pair in a Java string. JNI's
    // modified UTF-8 would encode the pair as six bytes, so the equality needs a real conversion
    // to standard UTF-8.
    setAnswer("GameActivity.getDeviceId", "dev-\xF0\x9F\x98\x80");
    EXPECT_EQ(DeviceHelper::getDeviceId(), "dev-\xF0\x9F\x98\x80");
    EXPECT_EQ(takeCalls().size(), 5u);
}

// Covers three mismatches: a signature Java does not have, arguments that disagree with the
// signature, and a result type that disagrees with it. The empty record at the end proves that
// none of the three reached a Java method.
TEST_F(PlatformJvm, CallThatDoesNotFitItsMethodIsLoggedAndSkipped) {
    testsupport::LogCapture& lines = log;
    // The log names the method by the last field, linkToStore, and not by the Java name rate that
    // is looked up.
    constexpr JavaMethod kWrongSignature{kGameHelper, "rate", "(I)V", "linkToStore"};
    JniCall::callStatic(kWrongSignature, 1);
    EXPECT_TRUE(lines.contains("Can't not find static method linkToStore"));
    // This signature does exist, so the lookup alone would not stop the call; the int offered for
    // a String has to be caught by comparing the arguments with the signature.
    constexpr JavaMethod kWrongArguments{kGameHelper, "openWeb", "(Ljava/lang/String;)V", "openWeb"};
    JniCall::callStatic(kWrongArguments, 5);
    EXPECT_TRUE(lines.contains("does not fit its arguments"));
    // The signature returns a boolean (Z) while the caller asks for an int, so the caller gets the
    // int's zero value.
    EXPECT_EQ(JniCall::callStatic<int>(JavaMethod{kGameHelper, "checkInstallStep1", "(Ljava/lang/String;)Z", "x"}, "p"), 0);
    EXPECT_TRUE(takeCalls().empty());
}

// While a Java exception is pending, most JNI functions must not be called. The second query would
// therefore fail if the first had only logged the exception without clearing it.
TEST_F(PlatformJvm, JavaExceptionIsLoggedAndClearedSoTheNextCallWorks) {
    setAnswer("AdsHelper.getHeightBanner", "not a number");  // Integer.parseInt throws
    EXPECT_EQ(AdvHelper::getHeightBanner(), 0);
    EXPECT_TRUE(log.contains("Java exception in getHeightBanner"));
    setAnswer("AdsHelper.getHeightBanner", "50");
    EXPECT_EQ(AdvHelper::getHeightBanner(), 50);
}

// One callback updates three places: the parsed step lists, their source texts in the settings,
// and the gift limits both in memory and in the settings. _countShowAds is refilled from the new
// total as well, so it is 10 here.
TEST_F(PlatformJvm, RemoteSettingsReplaceTheListAndTheGiftLimits) {
    AdvHelper::init();
    java(kFIRDatabaseHelper, "fireGetStepShowAds", "(Ljava/lang/String;Ljava/lang/String;JJ)V", "0,3", "1", std::int64_t{10}, std::int64_t{30000});
    settle();
    EXPECT_TRUE(log.contains("FIR: onGetStepShowAds"));
    EXPECT_EQ(AdvHelper::state().fullSteps, (std::vector<int>{0, 3}));
    EXPECT_EQ(AdvHelper::state().nativeSteps, (std::vector<int>{1}));
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", ""), "0,3");
    EXPECT_EQ(scope.settings().getStringForKey("idxShowNative", ""), "1");
    EXPECT_EQ(AdvHelper::state()._totalTimesShow, 10);
    EXPECT_EQ(AdvHelper::state()._deltashowAds, 30000);
    EXPECT_EQ(AdvHelper::state()._countShowAds, 10);
    EXPECT_EQ(scope.settings().getIntegerForKey("totalAdsShowwithdate", 0), 10);
    EXPECT_EQ(scope.settings().getIntegerForKey("deltatimeshowgift", 0), 30000);

    // Drops what the setup above recorded, so the next comparison sees the calls of showFull
    // alone.
    takeCalls();
    AdvHelper::showFull(nullptr, false);
    // With the list 0,3 the interstitial is requested from 0, and the entry after it, 3, is asked
    // to load just before.
    EXPECT_EQ(takeCalls(), (Calls{"AdsHelper.loadFullIfNeed(3)", "AdsHelper.showAdFull(0,false)"}));

    // Only the low 32 bits of the numbers count; an empty list text keeps the list but is stored.
    java(kFIRDatabaseHelper, "fireGetStepShowAds", "(Ljava/lang/String;Ljava/lang/String;JJ)V", "", "", std::int64_t{4294967301},
         std::int64_t{-4294967296 + 1000});
    settle();
    // 4294967301 is 2^32 + 5, which leaves 5, and -2^32 + 1000 leaves 1000.
    EXPECT_EQ(AdvHelper::state()._totalTimesShow, 5);
    EXPECT_EQ(AdvHelper::state()._deltashowAds, 1000);
    EXPECT_EQ(AdvHelper::state().fullSteps, (std::vector<int>{0, 3}));
    // The default would be returned for a key that does not exist, so a match here means the text
    // was written.
    EXPECT_EQ(scope.settings().getStringForKey("idxShowFull", "unset"), "");
}

// Five calls are made but four are recorded, because the repeated topic request stops on the
// native side. The flag is read with a default of true, so false can come only from a stored
// value.
TEST_F(PlatformJvm, AnalyticsCallsAndTheTopicIsRequestedOnce) {
    FIRHelper::logEventSelectContent("a", "b");
    FIRHelper::logEventLevelUp(4, "level");
    FIRHelper::setUserPropertyString("p", "v");
    FIRHelper::scribeToTopic("news");
    FIRHelper::scribeToTopic("news");
    EXPECT_FALSE(scope.settings().getBoolForKey("issendtopicapp", true));
    EXPECT_EQ(takeCalls(), (Calls{"FIRDatabaseHelper.logEventSelectContent(\"a\",\"b\")", "FIRDatabaseHelper.logEventLevelUp(4,\"level\")",
                                  "FIRDatabaseHelper.setUserPropertyString(\"p\",\"v\")", "FIRDatabaseHelper.scribeToTopic(\"news\")"}));
}

// The scope's clock stands at 5 March 2019, and the stored date 05,02,0119 is the day, the month
// counted from 0 and the years since 1900. Checking does not use up the gift, since showDailyGift
// still succeeds after it. Only showDailyGift logs: two calls give two pairs of events, one OK and
// one Fail.
TEST_F(PlatformJvm, DailyGiftIsTakenOncePerDayAndLogged) {
    EXPECT_TRUE(AdvHelper::checkDailyGifr());
    EXPECT_TRUE(AdvHelper::showDailyGift());
    EXPECT_EQ(scope.settings().getStringForKey("datedailygift", ""), "05,02,0119");
    EXPECT_FALSE(AdvHelper::showDailyGift());
    EXPECT_FALSE(AdvHelper::checkDailyGifr());
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.logEvent(\"Click_dailyGift OK\")",
                                  "FIRDatabaseHelper.logEventSelectContent(\"Daily gift ok\",\"free_coins_daily\")",
                                  "FBHelper.logEvent(\"Click_dailyGift Fail\")",
                                  "FIRDatabaseHelper.logEventSelectContent(\"Daily gift fail\",\"free_coins_daily\")"}));
}

TEST_F(PlatformJvm, VideoRequestsAndCallbacks) {
    VideoHelper::initVideo();
    VideoHelper::setVisibleBtClose(true);
    VideoHelper::setEnableRotate(false);
    VideoHelper::setFullScreen(true);
    VideoHelper::showProgress(false);
    VideoHelper::showBtClose();
    EXPECT_FALSE(VideoHelper::isShowBtClose());
    // showBtClose and isShowBtClose leave no entry, so they never reach Java. The false above also
    // shows that setVisibleBtClose(true) does not change what isShowBtClose returns.
    EXPECT_EQ(takeCalls(), (Calls{"VideoHelper.initVideo()", "VideoHelper.setVisibleBtClose(true)", "VideoHelper.setEnableRotate(false)",
                                  "VideoHelper.setFullScreen(true)", "VideoHelper.showProgress(false)"}));
    java(kVideoHelper, "fireClickClose", "()V");
    java(kVideoHelper, "fireRotateToland", "()V");
    java(kVideoHelper, "fireRotateToport", "()V");
    java(kVideoHelper, "fireClickFull", "(Z)V", true);
    java(kGameHelper, "fireChangeNetwork", "(I)V", 1);
    settle();
    // These callbacks are observed through their log lines, and a count of exactly one also
    // catches a callback delivered twice.
    for (const char* line : {"VD: onClickClose", "VD: onRotateToland", "VD: onRotateToport", "METHOD_GAME: onChangeNetwork"}) {
        EXPECT_EQ(log.count(line), 1u) << line;
    }
}

// Copies each block into a vector of its own, so later comparisons do not depend on the buffer
// passed to onRecord.
class SampleRecorder final : public AudioRecordDelegate {
public:
    void onRecord(const float* samples, int count) override { blocks.emplace_back(samples, samples + count); }
    std::vector<std::vector<float>> blocks;
};

TEST_F(PlatformJvm, RecorderBlocksReachTheDelegateUntilStopped) {
    SampleRecorder recorder;
    AudioHelper::startRecord(&recorder);
    // The first number is the sample count reported and the second the array's length: 3 of 4
    // samples delivers 0, 0.5 and 1 and leaves out the fourth.
    java(kAudioHelper, "fireRecord", "(II)V", 3, 4);
    settle();
    java(kAudioHelper, "fireRecord", "(II)V", 10, 2);  // a count past the array's end is cut to it
    settle();
    AudioHelper::stopRecord();
    java(kAudioHelper, "fireRecord", "(II)V", 2, 2);
    settle();
    EXPECT_EQ(recorder.blocks, (std::vector<std::vector<float>>{{0.f, 0.5f, 1.f}, {0.f, 0.5f}}));
    // The third callback, fired after stopRecord, still arrives and is logged, but it finds no
    // delegate, so there are three log lines and two blocks.
    EXPECT_EQ(log.count("FaceBookCallback: onRecord"), 3u);
    EXPECT_EQ(takeCalls(), (Calls{"AudioHelper.startRecord()", "AudioHelper.stopRecord()"}));
}

// Starting with null is not ignored: it removes the earlier delegate, yet sends no request to
// Java, so one startRecord is recorded for two calls.
TEST_F(PlatformJvm, StartWithoutDelegateClearsTheOldOneAndCallsNothing) {
    auto recorder = std::make_unique<SampleRecorder>();
    AudioHelper::startRecord(recorder.get());
    AudioHelper::startRecord(nullptr);
    java(kAudioHelper, "fireRecord", "(II)V", 1, 1);
    settle();
    EXPECT_TRUE(recorder->blocks.empty());
    EXPECT_EQ(takeCalls(), (Calls{"AudioHelper.startRecord()"}));

    AudioHelper::startRecord(recorder.get());
    java(kAudioHelper, "fireRecord", "(II)V", 1, 1);
    // The block was fired while the delegate lived but is delivered by settle, so a pointer kept
    // since the firing would dangle here.
    recorder.reset();
    settle();  // the destroyed delegate took itself out
}

}  // namespace
}  // namespace bridgetest
