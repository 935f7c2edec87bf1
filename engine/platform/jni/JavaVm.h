#pragma once
#include <jni.h>

namespace engine::jni {

// The process's one Java VM: kept by JNI_OnLoad on a phone, or by JvmLauncher on the desktop.
// Safe from any thread.
class JavaVm {
public:
    // Keeps the VM and remembers the calling thread's class loader, so that threads attached
    // later (which only see the system class loader) still find the app's classes.
    static void set(JavaVM* vm);
    static JavaVM* get();

    // The calling thread's environment; a thread that is not yet attached is attached, and
    // detached again when it ends. Null when there is no VM or attaching fails.
    static JNIEnv* currentEnv();

    // A local reference to the class at a slash-separated path ("com/games/helper/ads/AdsHelper"),
    // or null with no Java exception left pending.
    static jclass findClass(JNIEnv* env, const char* classPath);
};

}  // namespace engine::jni
