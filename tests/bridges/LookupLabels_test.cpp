/*
 * Makes the helper calls that go to Java in a process with no JVM and checks how they fail. A case
 * pairs a log label with a lambda that makes the call, and some lambdas also check the default
 * answer. One parameterised test captures the log around the lambda, so a case passes only if a
 * single lookup was tried and it was reported under the expected label. The delegates the lambdas
 * need are shared objects that live as long as the process.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdvHelper.h"
#include "ads/FIRHelper.h"
#include "bridge/AudioHelper.h"
#include "bridge/AudioRecordDelegate.h"
#include "bridge/DeviceHelper.h"
#include "bridge/FBDelegate.h"
#include "bridge/FBHelper.h"
#include "bridge/FBgetScoreDelegate.h"
#include "bridge/GameHelper.h"
#include "bridge/VideoHelper.h"
#include "engine/platform/jni/JavaVm.h"
#include "tests/bridges/AdsRecorder.h"
#include "tests/bridges/BridgeTest.h"
#include "tests/support/LogCapture.h"

namespace bridgetest {
namespace {

// Without a JVM every lookup fails: each operation logs its label once, calls nothing and answers
// its default.

struct LabelCase {
    // The text expected in the log, which need not be the C++ method's name: rate() logs
    // "linkToStore" and shareApp() logs "share". It also becomes part of the test name, so it may
    // hold only letters, digits and underscores.
    const char* label;
    std::function<void()> call;
    // Found by gtest through the argument type, so a failing case shows its label instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.label; }
};

// One object that fits login, getScores and startRecord. Those three send nothing to Java when
// given a null delegate, so their cases need a real one to reach the lookup at all.
class Ignoring final : public AudioRecordDelegate, public FBDelegate, public FBgetScoreDelegate {
public:
    void onRecord(const float*, int) override {}
    void onLogin(int, std::string, std::string, std::string, std::string) override {}
    void onGetScores(engine::RefVector<ScoreModel>) override {}
};

class LookupLabels : public testing::TestWithParam<LabelCase> {
protected:
    // A skip in SetUp also keeps the test body from running. With a JVM present the lookups could
    // succeed, and the missing log line would look like a failure.
    void SetUp() override {
        if (engine::jni::JavaVm::get()) GTEST_SKIP() << "a JVM runs in this process";
    }
    // Built anew with the fixture for each case. scribeToTopic stops sending once the stored key
    // issendtopicapp is false, so a value left by another test could keep its case from making a
    // call.
    SettingsScope scope;
};

TEST_P(LookupLabels, FailedLookupLogsItsLabel) {
    testsupport::LogCapture log;
    // An EXPECT that fails inside the lambda counts against this running case.
    GetParam().call();
    EXPECT_EQ(log.count(std::string("Can't not find static method ") + GetParam().label), 1u);
    // Matches the message with whatever label follows, so a second lookup under another label
    // fails here although the check above passes.
    EXPECT_EQ(log.count("Can't not find static method "), 1u) << "one Java call, one line";
}

// At namespace scope because the lambdas capture nothing, and because a helper may keep the
// pointer after the call returns, as startRecord does.
Ignoring gIgnoring;
AdsRecorder gAds;

// The name generator adds the index because labels repeat and gtest needs unique names:
// checkInstallStep2 is also what both reSizeImg overloads log, which gives checkInstallStep2_9,
// _10 and _11.
INSTANTIATE_TEST_SUITE_P(
    Bridges, LookupLabels,
    testing::Values(
        LabelCase{"openWeb", [] { GameHelper::openWeb("u"); }}, LabelCase{"gotoStore", [] { GameHelper::gotoStore("s"); }},
        LabelCase{"linkToStore", [] { GameHelper::rate(); }}, LabelCase{"callPhone", [] { GameHelper::callPhone("1"); }},
        LabelCase{"share", [] { GameHelper::shareApp("t", "Gnatwing"); }},
        LabelCase{"shareImg", [] { GameHelper::shareImg("a", "b"); }},
        LabelCase{"submitScoreGG", [] { GameHelper::submitScore(1, "b"); }},
        LabelCase{"showLeaderBoard", [] { GameHelper::showLeaderBoard("b"); }},
        LabelCase{"checkInstallStep1", [] { EXPECT_FALSE(GameHelper::checkInstallStep1("p")); }},
        LabelCase{"checkInstallStep2", [] { EXPECT_FALSE(GameHelper::checkInstallStep2("p")); }},
        LabelCase{"checkInstallStep2", [] { GameHelper::reSizeImg(nullptr, 0, "p", 1, 2); }},
        LabelCase{"checkInstallStep2", [] { GameHelper::reSizeImg("p", 1, 2); }},
        LabelCase{"getDeviceId", [] { EXPECT_EQ(DeviceHelper::getDeviceId(), ""); }},
        LabelCase{"showAdFull", [] { AdvHelper::showFull(&gAds, false); }},
        LabelCase{"showGift", [] { AdvHelper::showGiftWithOutof(&gAds, -1, -1); }},
        LabelCase{"showNative", [] { AdvHelper::onShowNative(0, 0); }},
        LabelCase{"loadFullIfNeed", [] { AdvHelper::loadFullIfNeed(1); }},
        LabelCase{"loadGiftIfNeed", [] { AdvHelper::loadGiftIfNeed(1); }},
        LabelCase{"loadNativeIfNeed", [] { AdvHelper::loadNativeIfNeed(1); }},
        LabelCase{"isGiftForShow", [] { EXPECT_FALSE(AdvHelper::isGiftForShow()); }},
        LabelCase{"showBanner", [] { AdvHelper::showBanner(1, nullptr); }},
        LabelCase{"hideBanner", [] { AdvHelper::hideBanner(); }},
        LabelCase{"isSHowbanner", [] { EXPECT_FALSE(AdvHelper::isSHowbanner()); }},
        LabelCase{"getHeightBanner", [] { EXPECT_EQ(AdvHelper::getHeightBanner(), 0); }},
        LabelCase{"hideNative", [] { AdvHelper::hideNative(); }},
        LabelCase{"getIdxShowAds", [] { FIRHelper::getIdxShowAds(); }},
        LabelCase{"logEventSelectContent", [] { FIRHelper::logEventSelectContent("a", "b"); }},
        LabelCase{"logEventLevelUp", [] { FIRHelper::logEventLevelUp(1, "n"); }},
        LabelCase{"setUserPropertyString", [] { FIRHelper::setUserPropertyString("n", "v"); }},
        LabelCase{"scribeToTopic", [] { FIRHelper::scribeToTopic("t"); }},
        LabelCase{"isLogin", [] { EXPECT_FALSE(FBHelper::isLogin()); }}, 
        LabelCase{"login", [] {
                      // The null call must add no log line: if it reached the lookup too, the
                      // count would be 2 and the case would fail.
                      FBHelper::login(nullptr);
                      FBHelper::login(&gIgnoring);
                  }},
        LabelCase{"appInvite", [] { FBHelper::appInvite(nullptr); }}, LabelCase{"gameInvite", [] { FBHelper::gameInvite(nullptr); }},
        LabelCase{"gameChallenge", [] { FBHelper::gameChallenge("a", "b", 1); }},
        LabelCase{"getScores", [] { FBHelper::getScores(&gIgnoring); }},
        LabelCase{"submitScore", [] { FBHelper::submitScore(1, nullptr); }},
        LabelCase{"likeFB", [] { FBHelper::likeFB(true, "t", nullptr); }},
        LabelCase{"logEvent", [] { FBHelper::logEvent("e"); }},
        LabelCase{"logViewContent", [] { FBHelper::logViewContent("a", "b", "c"); }},
        LabelCase{"initVideo", [] { VideoHelper::initVideo(); }},
        LabelCase{"setVisibleBtClose", [] { VideoHelper::setVisibleBtClose(true); }},
        LabelCase{"setEnableRotate", [] { VideoHelper::setEnableRotate(true); }},
        LabelCase{"setFullScreen", [] { VideoHelper::setFullScreen(true); }},
        LabelCase{"showProgress", [] { VideoHelper::showProgress(true); }},
        LabelCase{"startRecord", [] { AudioHelper::startRecord(&gIgnoring); }},
        LabelCase{"stopRecord", [] { AudioHelper::stopRecord(); }}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.label) + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace bridgetest
