#pragma once
#include <jni.h>

namespace engine::jni {

// A static Java method found by class path, name and JNI signature. The class reference is local
// to the calling thread's current frame: whoever gets it deletes it (or lets it die with the frame).
struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID methodId = nullptr;

    // Fills `out` and tells whether the method exists. On failure nothing is kept (the class
    // reference is already deleted) and no Java exception is left pending.
    static bool find(StaticMethod& out, const char* classPath, const char* name, const char* signature);
};

}  // namespace engine::jni
