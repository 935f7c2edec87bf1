#pragma once
#include <jni.h>

#include <functional>
#include <string>

// The shape of every exported Java_... callback, which runs on whatever Java thread called:
//
//     JavaCallback callback("Adv: onShowFull");      // the log line, on the calling thread
//     std::string text = JavaCallback::copy(env, s); // Java arguments copied while they are valid
//     callback.handOff([=] { ... });                 // the work, on the engine's main thread
//
// The main thread is the only one that touches ad pacing, settings, screens and delegates, so a
// callback never races the game, and a delegate that was unregistered (or destroyed) before the
// work runs is simply not found.
class JavaCallback {
public:
    // Writes the callback's log line; null for a callback that has none.
    explicit JavaCallback(const char* logLine);

    // A Java string as UTF-8 (empty for null).
    static std::string copy(JNIEnv* env, jstring text);

    void handOff(std::function<void()> work) const;
};
