/*
 * Forwards remote-settings and analytics calls to static methods of one Java class, and passes the
 * ad settings that come back to AdvHelper. getIdxShowAds only sends the request; the answer
 * arrives separately through onGetStepShowAds, which also saves the step lists for the next
 * AdvHelper::init.
 */
#include "ads/FIRHelper.h"

#include "ads/AdvHelper.h"
#include "bridge/JniCall.h"
#include "engine/platform/Settings.h"

namespace {

constexpr const char* kFir = "com/games/helper/fir/FIRDatabaseHelper";

constexpr JavaMethod kGetIdxShowAds{kFir, "getIdxShowAds", "()V", "getIdxShowAds"};
constexpr JavaMethod kLogEventSelectContent{kFir, "logEventSelectContent", "(Ljava/lang/String;Ljava/lang/String;)V",
                                            "logEventSelectContent"};
constexpr JavaMethod kLogEventLevelUp{kFir, "logEventLevelUp", "(ILjava/lang/String;)V", "logEventLevelUp"};
constexpr JavaMethod kSetUserPropertyString{kFir, "setUserPropertyString", "(Ljava/lang/String;Ljava/lang/String;)V",
                                            "setUserPropertyString"};
constexpr JavaMethod kScribeToTopic{kFir, "scribeToTopic", "(Ljava/lang/String;)V", "scribeToTopic"};

constexpr const char* kKeyTopicPending = "issendtopicapp";

}  // namespace

FIRHelper* FIRHelper::getInstance() {
    static FIRHelper instance;
    return &instance;
}

void FIRHelper::getIdxShowAds() { JniCall::callStatic(kGetIdxShowAds); }

void FIRHelper::logEventSelectContent(const std::string& a, const std::string& b) {
    JniCall::callStatic(kLogEventSelectContent, a, b);
}

void FIRHelper::logEventLevelUp(int level, const std::string& name) { JniCall::callStatic(kLogEventLevelUp, level, name); }

void FIRHelper::setUserPropertyString(const std::string& name, const std::string& value) {
    JniCall::callStatic(kSetUserPropertyString, name, value);
}

// The flag is shared by all topics: it reads as true until the first call, and after that call a
// request for a different topic returns at once too.
void FIRHelper::scribeToTopic(const std::string& topic) {
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.getBoolForKey(kKeyTopicPending, true)) return;
    settings.setBoolForKey(kKeyTopicPending, false);  // first, so a failed request is not repeated
    JniCall::callStatic(kScribeToTopic, topic);
}

// A step text without any piece leaves the list in use unchanged. The total and the interval count
// from the next gift check on, without a restart.
void FIRHelper::onGetStepShowAds(const std::string& fullText, const std::string& nativeText, int total, int deltaMs) {
    AdvHelper::setStepShowFull(fullText, true);
    AdvHelper::setStepShowNative(nativeText, true);
    AdvHelper::setInfoSHowGift(total, deltaMs);
}
