#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One line per event. By default lines go to stderr; a hook (tests, the desktop host) can take them.
using LogHook = std::function<void(std::string_view line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line);

// Installs a hook and returns the previous one. An empty hook restores stderr output.
LogHook setLogHook(LogHook hook);
// Silences stderr output when no hook is installed (headless runs that only want the report).
void setLogToStderr(bool enabled);

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
