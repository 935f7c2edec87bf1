#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdvClock.h"
#include "bridge/JniCall.h"
#include "bridge/NativeCallbacks.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestJvm.h"

namespace bridgetest {

// Noon local time of a calendar day (month counted from 0), in milliseconds since 1970.
inline std::int64_t localNoonMillis(int year, int month0, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month0;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

// A writable directory and settings store of the test's own, and an ad clock the test moves.
class SettingsScope {
public:
    SettingsScope() {
        engine::FileUtils::instance().setWritablePath(dir.withSlash());
        engine::Settings::instance().close();
        AdvClock::setSource([this] { return now; });
    }
    ~SettingsScope() {
        AdvClock::setSource({});
        engine::Settings::instance().close();
    }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

    engine::Settings& settings() { return engine::Settings::instance(); }

    testsupport::TempDir dir;
    std::int64_t now = localNoonMillis(2019, 2, 5);
};

// Runs what the Java callbacks handed to the main thread; this thread plays the main thread.
inline void runMainThread() { engine::MainThreadQueue::instance().runPending(); }

// Tests against the Java test side: the callbacks are bound to the Java classes, every call the
// native side makes is recorded there, and answers come back on Java threads.
class BridgeJvmTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(NativeCallbacks::registerAll());
        takeCalls();
    }

    // The calls recorded on the Java side since the last take, in order.
    static std::vector<std::string> takeCalls() {
        static constexpr JavaMethod kTake{"com/games/test/JavaSide", "takeCalls", "()Ljava/lang/String;", "takeCalls"};
        const std::string all = JniCall::callStatic<std::string>(kTake);
        std::vector<std::string> calls;
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find('\n', start);
            if (end == std::string::npos) end = all.size();
            calls.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return calls;
    }

    static void setAnswer(const std::string& method, const std::string& value) {
        static constexpr JavaMethod kSet{"com/games/test/JavaSide", "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", "setAnswer"};
        JniCall::callStatic(kSet, method, value);
    }

    // Calls a static test-control method of the Java side ("answerFull", "fireShowFull", ...).
    template <typename... Args>
    static void java(const char* classPath, const char* name, const char* signature, const Args&... args) {
        JniCall::callStatic(JavaMethod{classPath, name, signature, name}, args...);
    }

    // Lets every Java callback arrive and runs what they handed over, until nothing is left
    // (a fallback handed over may make the Java side answer again).
    static void settle() {
        static constexpr JavaMethod kAwait{"com/games/test/JavaSide", "awaitCallbacks", "()V", "awaitCallbacks"};
        for (int round = 0; round < 100; ++round) {
            JniCall::callStatic(kAwait);
            if (engine::MainThreadQueue::instance().pendingCount() == 0) return;
            runMainThread();
        }
        ADD_FAILURE() << "the Java side kept answering";
    }

    SettingsScope scope;
};

}  // namespace bridgetest
