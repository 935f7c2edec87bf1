/*
 * Gives the calling thread a JNI environment and finds Java classes through the app's class
 * loader. Setting the VM publishes the pointer first and then remembers the calling thread's class
 * loader as a global reference. Later lookups ask that loader, and turn to FindClass only when
 * none was remembered. The VM pointer is atomic and the loader has its own mutex. The helpers
 * clear the Java exceptions they run into, since most JNI calls must not be made while one is
 * pending.
 */
#include "engine/platform/jni/JavaVm.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> gVm{nullptr};

// The app's class loader as a global reference, with its loadClass method.
struct AppClassLoader {
    std::mutex mutex;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};

AppClassLoader& appClassLoader() {
    static AppClassLoader instance;
    return instance;
}

// Detaches, when the thread ends, a thread that currentEnv() attached.
struct AttachedThreadGuard {
    // Stays null on a thread attached elsewhere, which is then left for its owner to detach.
    JavaVM* vm = nullptr;
    ~AttachedThreadGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThreadGuard tAttached;

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Each step runs only when the one before it succeeded; whatever failed leaves no exception behind.
jobject contextClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (clearException(env) || !threadClass) return nullptr;
    jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    // A null result skips the remaining lookups and calls, so an exception it left stays pending
    // until the last check clears it.
    jmethodID getLoader = currentThread && !clearException(env)
                              ? env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;")
                              : nullptr;
    jobject thread = getLoader && !clearException(env) ? env->CallStaticObjectMethod(threadClass, currentThread) : nullptr;
    jobject loader = thread && !clearException(env) ? env->CallObjectMethod(thread, getLoader) : nullptr;
    if (clearException(env)) loader = nullptr;
    if (thread) env->DeleteLocalRef(thread);
    env->DeleteLocalRef(threadClass);
    return loader;
}

jobject systemClassLoader(JNIEnv* env, jclass loaderClass) {
    jmethodID getSystem = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearException(env) || !getSystem) return nullptr;
    jobject loader = env->CallStaticObjectMethod(loaderClass, getSystem);
    return clearException(env) ? nullptr : loader;
}

void rememberClassLoader(JNIEnv* env) {
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (!loaderClass) {
        clearException(env);
        return;
    }
    jobject loader = contextClassLoader(env);
    // The system loader stands in when the thread gives no context loader.
    if (!loader) loader = systemClassLoader(env, loaderClass);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    clearException(env);
    if (loader && loadClass) {
        AppClassLoader& app = appClassLoader();
        std::lock_guard lock(app.mutex);
        if (app.loader) env->DeleteGlobalRef(app.loader);
        // A local reference would die with this native frame and be useless on other threads, so a
        // global one is kept.
        app.loader = env->NewGlobalRef(loader);
        app.loadClass = loadClass;
    } else {
        log("JNI: no class loader to remember; classes are looked up with FindClass");
    }
    if (loader) env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);
}

// Turns slashes into dots, as ClassLoader.loadClass takes them: java/lang/Thread becomes
// java.lang.Thread. A class that is not found arrives as an exception, which is cleared and
// reported as null.
jclass loadWithAppLoader(JNIEnv* env, jobject loader, jmethodID loadClass, const char* classPath) {
    std::string dotted(classPath);
    for (char& c : dotted) {
        if (c == '/') c = '.';
    }
    jstring name = env->NewStringUTF(dotted.c_str());  // class names are plain ASCII
    if (!name) {
        clearException(env);
        return nullptr;
    }
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    if (clearException(env)) return nullptr;
    return found;
}

}  // namespace

void JavaVm::set(JavaVM* vm) {
    // Stored before anything else, because currentEnv() reads it back.
    gVm.store(vm, std::memory_order_release);
    if (!vm) return;
    if (JNIEnv* env = currentEnv()) rememberClassLoader(env);
}

JavaVM* JavaVm::get() { return gVm.load(std::memory_order_acquire); }

JNIEnv* JavaVm::currentEnv() {
    JavaVM* vm = get();
    if (!vm) return nullptr;
    void* env = nullptr;
    // GetEnv only asks: a thread already attached gets its environment here and is not marked for
    // detaching.
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        log("JNI: GetEnv failed (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("JNI: could not attach the current thread");
        return nullptr;
    }
    tAttached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

jclass JavaVm::findClass(JNIEnv* env, const char* classPath) {
    // Class paths are slash-separated, as FindClass takes them; a dotted name fails here as it
    // would on a phone, whichever loader is used.
    if (!env || !classPath || std::strchr(classPath, '.')) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        AppClassLoader& app = appClassLoader();
        std::lock_guard lock(app.mutex);
        // The local reference keeps the loader alive after the lock is released, even if set()
        // replaces the global one meanwhile. Loading a class can run Java code, so it happens
        // outside the lock.
        if (app.loader) loader = env->NewLocalRef(app.loader);
        loadClass = app.loadClass;
    }
    if (loader) {
        jclass found = loadWithAppLoader(env, loader, loadClass, classPath);
        env->DeleteLocalRef(loader);
        // A miss in the remembered loader is final; FindClass is not tried after it.
        return found;
    }
    jclass found = env->FindClass(classPath);
    clearException(env);
    return found;
}

}  // namespace engine::jni
