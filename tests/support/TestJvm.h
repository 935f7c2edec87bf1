#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace testsupport {

// The compiled Java side of the build (java/CMakeLists.txt).
std::string javaClassesDir();

// Starts, once per process, a JVM over the compiled Java side with JNI checking on. False when no
// JDK is installed, and in ThreadSanitizer builds, where HotSpot cannot be checked.
bool startTestJvm();

// Base of tests that need the JVM: skips with a clear message when there is none, captures the
// log, and fails the test when the JVM's JNI checks warned about anything it did.
class JvmTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    LogCapture log;
};

}  // namespace testsupport
