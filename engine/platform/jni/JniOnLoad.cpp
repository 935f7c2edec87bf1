#include <jni.h>

#include "engine/platform/jni/JavaVm.h"

// The Java side loads the native library with System.loadLibrary, which calls this first.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::JavaVm::set(vm);
    return JNI_VERSION_1_6;
}
