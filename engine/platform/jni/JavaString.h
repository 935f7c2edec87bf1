#pragma once
#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Conversions between UTF-8 and Java strings through UTF-16, correct for NUL and for characters
// outside the Basic Multilingual Plane (which JNI's own modified-UTF-8 functions mangle).
class JavaString {
public:
    // The string's characters as UTF-8; empty for a null string or a null environment.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // A new local reference, or null if the VM is out of memory (the exception is cleared).
    static jstring fromUtf8(JNIEnv* env, std::string_view utf8);
};

}  // namespace engine::jni
