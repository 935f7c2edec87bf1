/*
 * Tests the JNI helpers against a real JVM by calling static methods of a Java probe class and
 * comparing the results. ProbeMethod looks a method up and holds its class reference; the tests
 * then call through the JNIEnv that came with the lookup, which is valid only on the thread that
 * made it. Calls into Java are followed by an exception check, because most JNI functions must not
 * be called while an exception is pending. The last two tests cover the launcher and don't use the
 * JVM fixture.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdint>
#include <string>
#include <thread>

#include "engine/platform/jni/JavaString.h"
#include "engine/platform/jni/JavaVm.h"
#include "engine/platform/jni/JvmLauncher.h"
#include "engine/platform/jni/StaticMethod.h"
#include "tests/support/TestJvm.h"

// Declared so that a test can call it directly, as a JVM does when it loads a native library.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

using engine::jni::JavaString;
using engine::jni::JavaVm;
using engine::jni::StaticMethod;

constexpr const char* kProbe = "com/games/test/JniProbe";

// Finds a probe method and deletes the class reference when the test is done with it.
class ProbeMethod {
public:
    // The lookup is in the body because found is declared before method: in an initializer for
    // found, method would be filled in before it was constructed.
    ProbeMethod(const char* name, const char* signature) { found = StaticMethod::find(method, kProbe, name, signature); }
    ~ProbeMethod() {
        // Uses the JNIEnv of the lookup, so the object must be destroyed on the thread that
        // created it. After a failed lookup classRef is null and nothing is deleted.
        if (method.classRef) method.env->DeleteLocalRef(method.classRef);
    }
    // A copy would delete the same local reference a second time.
    ProbeMethod(const ProbeMethod&) = delete;
    ProbeMethod& operator=(const ProbeMethod&) = delete;

    // Call only when found is true. The local references are deleted by hand because an attached
    // native thread has no return to Java that would free them.
    std::string callString(const std::string& argument) {
        JNIEnv* env = method.env;
        jstring in = JavaString::fromUtf8(env, argument);
        auto out = static_cast<jstring>(env->CallStaticObjectMethod(method.classRef, method.methodId, in));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string text = JavaString::toUtf8(env, out);
        env->DeleteLocalRef(out);
        env->DeleteLocalRef(in);
        return text;
    }

    bool found = false;
    StaticMethod method;
};

using JniSupport = testsupport::JvmTest;

// Holds UTF-8 sequences of one to four bytes. The explicit length 2 keeps the NUL, at which the
// plain string constructor would stop.
const std::string kAllKinds = std::string("A\0", 2) + "\xF0\x9F\x98\x80" + "\xC3\xA9" + "\xE4\xB8\xAD";

// JNI's own string functions use modified UTF-8, which writes NUL as C0 80 and U+1F600 as two
// three-byte sequences, so they would not give these bytes back.
TEST_F(JniSupport, StringsSurviveTheRoundTripWithNulAndNonBmpCharacters) {
    ProbeMethod echo("echo", "(Ljava/lang/String;)Ljava/lang/String;");
    ASSERT_TRUE(echo.found);
    EXPECT_EQ(echo.callString(kAllKinds), kAllKinds);
    EXPECT_EQ(echo.callString(""), "");

    // Java sees real UTF-16: NUL is one unit, U+1F600 a surrogate pair.
    ProbeMethod units("codeUnits", "(Ljava/lang/String;)Ljava/lang/String;");
    ASSERT_TRUE(units.found);
    EXPECT_EQ(units.callString(kAllKinds), "0041 0000 d83d de00 00e9 4e2d");
}

// Starts from a Java string, so toUtf8 is checked without fromUtf8, whose mistakes could cancel
// out in a round trip.
TEST_F(JniSupport, StringMadeInJavaConvertsToUtf8) {
    ProbeMethod made("madeInJava", "()Ljava/lang/String;");
    ASSERT_TRUE(made.found);
    JNIEnv* env = made.method.env;
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(made.method.classRef, made.method.methodId));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JavaString::toUtf8(env, text), std::string("A\0", 2) + "\xF0\x9F\x98\x80\xC3\xA9");
    env->DeleteLocalRef(text);
    EXPECT_EQ(JavaString::toUtf8(env, nullptr), "");
}

TEST_F(JniSupport, IntBooleanByteArrayAndVoidCalls) {
    ProbeMethod sum("sum", "(II)I");
    ProbeMethod negate("negate", "(Z)Z");
    ProbeMethod byteSum("byteSum", "([BI)I");
    ProbeMethod remember("remember", "(Ljava/lang/String;IZ)V");
    ProbeMethod last("lastVoidCall", "()Ljava/lang/String;");
    ASSERT_TRUE(sum.found && negate.found && byteSum.found && remember.found && last.found);
    JNIEnv* env = sum.method.env;

    // The arguments are variadic, so the compiler doesn't convert them to the Java parameter
    // types; jint{} and jboolean{} give them the type the signature names.
    EXPECT_EQ(env->CallStaticIntMethod(sum.method.classRef, sum.method.methodId, jint{-7}, jint{50}), 43);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(env->CallStaticBooleanMethod(negate.method.classRef, negate.method.methodId, jboolean{JNI_FALSE}), JNI_TRUE);
    ASSERT_FALSE(env->ExceptionCheck());

    const jbyte bytes[] = {1, 2, -4};
    jbyteArray array = env->NewByteArray(3);
    env->SetByteArrayRegion(array, 0, 3, bytes);
    // The expected value is the sum, 1 + 2 - 4 = -1, times 1000 plus the count 3, so -997. It
    // shows both that bytes stay signed and that the second argument arrived.
    EXPECT_EQ(env->CallStaticIntMethod(byteSum.method.classRef, byteSum.method.methodId, array, jint{3}), -1 * 1000 + 3);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(array);

    jstring text = JavaString::fromUtf8(env, "\xF0\x9F\x98\x80");
    env->CallStaticVoidMethod(remember.method.classRef, remember.method.methodId, text, jint{12}, jboolean{JNI_TRUE});
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(text);
    // A void call returns nothing, so a second method reports what it received. lastVoidCall has
    // no parameters, so the string that callString passes is not read.
    EXPECT_EQ(last.callString(""), "\xF0\x9F\x98\x80|12|true");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniSupport, WrongSignatureNameOrClassFailsCleanly) {
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    // In order: wrong return type, missing parameter, misspelled name, unknown class, and dots
    // where JNI wants slashes.
    const Case cases[] = {{kProbe, "sum", "(II)J"},
                          {kProbe, "sum", "(I)I"},
                          {kProbe, "summ", "(II)I"},
                          {"com/games/test/NoSuchClass", "sum", "(II)I"},
                          {"com.games.test.JniProbe", "sum", "(II)I"}};
    for (const Case& c : cases) {
        StaticMethod method;
        EXPECT_FALSE(StaticMethod::find(method, c.classPath, c.name, c.signature)) << c.classPath << " " << c.name << c.signature;
        // classRef is null even when the class exists and only the method is missing, so the
        // caller has nothing to release; env is still set.
        EXPECT_EQ(method.classRef, nullptr);
        EXPECT_EQ(method.methodId, nullptr);
        ASSERT_NE(method.env, nullptr);
        EXPECT_FALSE(method.env->ExceptionCheck()) << "a failed lookup leaves no pending exception";
    }
    ProbeMethod afterwards("sum", "(II)I");
    EXPECT_TRUE(afterwards.found);
}

TEST_F(JniSupport, OtherThreadsAreAttachedFindAppClassesAndAreDetachedWhenTheyEnd) {
    jobject javaThread = nullptr;
    bool found = false;
    std::string echoed;
    std::thread worker([&] {
        // Both probes are locals of the worker, so their references are deleted on the thread that
        // owns them.
        ProbeMethod echo("echo", "(Ljava/lang/String;)Ljava/lang/String;");
        found = echo.found;
        if (found) echoed = echo.callString("\xF0\x9F\x98\x80 worker");
        ProbeMethod current("currentThread", "()Ljava/lang/Thread;");
        if (current.found) {
            JNIEnv* env = current.method.env;
            jobject local = env->CallStaticObjectMethod(current.method.classRef, current.method.methodId);
            // Leaves javaThread null, which the check after the join reports.
            if (env->ExceptionCheck()) return;
            // Local references are valid only on their own thread; the main thread needs a global
            // one.
            javaThread = env->NewGlobalRef(local);
            env->DeleteLocalRef(local);
        }
    });
    // The results may be read only after the join, and the thread must have ended before isAlive
    // is asked.
    worker.join();
    ASSERT_TRUE(found);
    EXPECT_EQ(echoed, "\xF0\x9F\x98\x80 worker");
    ASSERT_NE(javaThread, nullptr);

    JNIEnv* env = JavaVm::currentEnv();
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID isAlive = env->GetMethodID(threadClass, "isAlive", "()Z");
    ASSERT_NE(isAlive, nullptr);
    EXPECT_FALSE(env->CallBooleanMethod(javaThread, isAlive)) << "the native thread was detached when it ended";
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(threadClass);
    env->DeleteGlobalRef(javaThread);
}

TEST_F(JniSupport, JniOnLoadKeepsTheVm) {
    JavaVM* vm = JavaVm::get();
    ASSERT_NE(vm, nullptr);
    // Clears the stored VM so that only JNI_OnLoad can bring it back. vm keeps the pointer
    // meanwhile, and restoring it matters to later tests in this process.
    JavaVm::set(nullptr);
    EXPECT_EQ(JavaVm::currentEnv(), nullptr);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(JavaVm::get(), vm);
    EXPECT_TRUE(ProbeMethod("sum", "(II)I").found);
}

TEST(JvmLauncher, WithoutALibjvmThereIsNoJvmAndLookupsFail) {
    // With a JVM already present the lookup below could succeed, so the test makes sense only
    // without one.
    if (JavaVm::get()) GTEST_SKIP() << "a JVM already runs in this process";
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::jni::JvmLauncher::startFrom({"/nonexistent/jdk/lib/server/libjvm.so"}, "."));
    EXPECT_EQ(log.count("JNI: no JVM"), 1u);
    StaticMethod method;
    EXPECT_FALSE(StaticMethod::find(method, kProbe, "sum", "(II)I"));
    EXPECT_EQ(method.env, nullptr);
}

TEST(JvmLauncher, LooksUnderJavaHomeFirst) {
    ::setenv("JAVA_HOME", "/opt/some-jdk", 1);
    const auto paths = engine::jni::JvmLauncher::candidateLibraries();
    ::unsetenv("JAVA_HOME");
    // Stops here if the list is too short, since front() and back() need elements.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths.front(), "/opt/some-jdk/lib/server/libjvm.so");
    EXPECT_EQ(paths.back(), "/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
}

}  // namespace
