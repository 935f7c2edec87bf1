#include "tests/support/TestJvm.h"

#include "engine/platform/jni/JvmLauncher.h"

#if defined(__SANITIZE_THREAD__)
#define GW_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GW_THREAD_SANITIZER 1
#endif
#endif

namespace testsupport {
namespace {

// HotSpot runs under ThreadSanitizer, but its threads synchronise through safepoints and atomics
// that the sanitizer cannot see, so it reports races inside libjvm that are none of ours.
#ifdef GW_THREAD_SANITIZER
constexpr const char* kNoJvmReason = "no JVM under ThreadSanitizer (it reports HotSpot's own internals)";
#else
constexpr const char* kNoJvmReason = "no JVM: install a JDK (scripts/setup)";
#endif

}  // namespace

std::string javaClassesDir() { return std::string(GW_BINARY_DIR) + "/java/classes"; }

bool startTestJvm() {
#ifdef GW_THREAD_SANITIZER
    return false;
#else
    // A small heap and one GC thread: many test processes each run a JVM at the same time.
    static const bool started = engine::jni::JvmLauncher::start(
        javaClassesDir(), {"-Xcheck:jni", "-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"});
    return started;
#endif
}

void JvmTest::SetUp() {
    if (!startTestJvm()) GTEST_SKIP() << kNoJvmReason;
}

void JvmTest::TearDown() {
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("JVM: WARNING"), std::string::npos) << "JNI check: " << line;
    }
}

}  // namespace testsupport
