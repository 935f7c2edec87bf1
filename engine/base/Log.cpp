/*
 * Formats printf-style text and sends each line either to the installed hook or to stderr. One
 * mutex guards the hook and the stderr switch, which live in function-local statics and so exist
 * on first use, even during static initialisation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
LogHook& currentHook() {
    static LogHook hook;
    return hook;
}
bool& stderrEnabled() {
    static bool enabled = true;
    return enabled;
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // Measuring consumes an argument list, so it is done on a copy and args stays usable for the
    // second pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return {};
    // The measured length leaves out the terminating zero: "42" needs 2 characters but a buffer of
    // 3.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

}  // namespace

void logLine(std::string_view line) {
    LogHook hook;
    {
        std::lock_guard lock(logMutex());
        hook = currentHook();
        if (!hook) {
            // The precision bounds the output because a string_view need not end in a zero byte.
            if (stderrEnabled()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            return;
        }
    }
    // Called on a copy and outside the lock, so a hook may itself log or replace the hook without
    // deadlock.
    hook(line);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = vformat(format, args);
    va_end(args);
    logLine(line);
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

LogHook setLogHook(LogHook hook) {
    std::lock_guard lock(logMutex());
    LogHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

void setLogToStderr(bool enabled) {
    std::lock_guard lock(logMutex());
    stderrEnabled() = enabled;
}

}  // namespace engine
