/*
 * Installs itself as the engine's log hook and stores a copy of each line under a mutex, so lines
 * may arrive from other threads.
 */
#include "LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    // The hook holds this object's address, so nested captures must be destroyed in reverse order.
    _previous = engine::setLogHook([this](std::string_view line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() { engine::setLogHook(std::move(_previous)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

std::size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    // Counts matching lines, not occurrences within a line.
    for (const auto& line : _lines) n += line.find(fragment) != std::string::npos;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace testsupport
