/*
 * Provides the steps of an exported callback: logging on the calling thread, copying Java strings
 * there, and queueing the work for the main thread.
 */
#include "bridge/JavaCallback.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/jni/JavaString.h"

JavaCallback::JavaCallback(const char* logLine) {
    if (logLine) engine::logLine(logLine);
}

std::string JavaCallback::copy(JNIEnv* env, jstring text) { return engine::jni::JavaString::toUtf8(env, text); }

void JavaCallback::handOff(std::function<void()> work) const { engine::MainThreadQueue::instance().post(std::move(work)); }
