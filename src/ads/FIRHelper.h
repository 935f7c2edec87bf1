#pragma once
#include <string>

// The remote settings and analytics bridge (javaclass::kFIRDatabaseHelper): asks for
// the remote ad settings and hands them to AdvHelper; forwards analytics events.
class FIRHelper {
public:
    // Carries nothing; kept for callers that reach the bridge through an instance.
    static FIRHelper* getInstance();

    static void getIdxShowAds();
    static void logEventSelectContent(const std::string& a, const std::string& b);
    static void logEventLevelUp(int level, const std::string& name);
    static void setUserPropertyString(const std::string& name, const std::string& value);
    // Requested at most once per installation ("issendtopicapp").
    static void scribeToTopic(const std::string& topic);

    // The remote ad settings (main thread): step lists, daily gift allowance and gift interval.
    static void onGetStepShowAds(const std::string& fullText, const std::string& nativeText, int total, int deltaMs);
};
