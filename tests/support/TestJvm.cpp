#include "tests/support/TestJvm.h"

#include "engine/platform/jni/JvmLauncher.h"

namespace testsupport {

std::string javaClassesDir() { return std::string(GW_BINARY_DIR) + "/java/classes"; }

bool startTestJvm() {
    // A small heap and one GC thread: many test processes each run a JVM at the same time.
    static const bool started = engine::jni::JvmLauncher::start(
        javaClassesDir(), {"-Xcheck:jni", "-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"});
    return started;
}

void JvmTest::SetUp() {
    if (!startTestJvm()) GTEST_SKIP() << "no JVM: install a JDK (scripts/setup)";
}

void JvmTest::TearDown() {
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("JVM: WARNING"), std::string::npos) << "JNI check: " << line;
    }
}

}  // namespace testsupport
