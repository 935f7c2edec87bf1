/*
 * Passes analytics events, user properties and topic requests to the Java side, and carries remote
 * ad settings the other way. getIdxShowAds only sends the request; the settings arrive later
 * through onGetStepShowAds, which gives them to AdvHelper. The one state kept here is a stored
 * flag for the topic request.
 */
#include "ads/FIRHelper.h"

#include "ads/AdvHelper.h"
#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"
#include "engine/platform/Settings.h"

using javaclass::kFIRDatabaseHelper;

namespace {

constexpr JavaMethod kGetIdxShowAds{kFIRDatabaseHelper, "getIdxShowAds", "()V", "getIdxShowAds"};
// The JNI signature lists two Java strings and no result, in the order in which callStatic
// receives them.
constexpr JavaMethod kLogEventSelectContent{kFIRDatabaseHelper, "logEventSelectContent", "(Ljava/lang/String;Ljava/lang/String;)V",
                                            "logEventSelectContent"};
constexpr JavaMethod kLogEventLevelUp{kFIRDatabaseHelper, "logEventLevelUp", "(ILjava/lang/String;)V", "logEventLevelUp"};
constexpr JavaMethod kSetUserPropertyString{kFIRDatabaseHelper, "setUserPropertyString", "(Ljava/lang/String;Ljava/lang/String;)V",
                                            "setUserPropertyString"};
constexpr JavaMethod kScribeToTopic{kFIRDatabaseHelper, "scribeToTopic", "(Ljava/lang/String;)V", "scribeToTopic"};

// True while the topic request has yet to be made.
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

void FIRHelper::scribeToTopic(const std::string& topic) {
    engine::Settings& settings = engine::Settings::instance();
    // A missing value counts as pending, so a new installation makes the request.
    if (!settings.getBoolForKey(kKeyTopicPending, true)) return;
    settings.setBoolForKey(kKeyTopicPending, false);  // first, so a failed request is not repeated
    JniCall::callStatic(kScribeToTopic, topic);
}

void FIRHelper::onGetStepShowAds(const std::string& fullText, const std::string& nativeText, int total, int deltaMs) {
    // Saving the texts lets AdvHelper::init start from them on the next run, before a new remote
    // answer arrives.
    AdvHelper::setStepShowFull(fullText, true);
    AdvHelper::setStepShowNative(nativeText, true);
    AdvHelper::setInfoSHowGift(total, deltaMs);
}
