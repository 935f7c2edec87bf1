/*
 * Builds names for temporaries and later deletes those whose writer has died. The process id that
 * nameBeside puts in a name is what removeStale reads back through writerOf and checks with
 * isRunning, so the two must agree on the format.
 */
#include "engine/platform/TemporaryFiles.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"

namespace engine::TemporaryFiles {
namespace {

constexpr std::string_view kMarker = ".tmp.";

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is one of our temporaries.
std::optional<pid_t> writerOf(std::string_view name) {
    // The last marker counts, as the target's own name may contain one: "a.json.tmp.812.3" leaves
    // "812.3", so the writer is 812.
    const std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker == 0) return std::nullopt;
    const std::string_view rest = name.substr(marker + kMarker.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !isNumber(rest.substr(0, dot)) || !isNumber(rest.substr(dot + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    // Digits too large for pid_t fail here, and 0 is refused because kill(0, 0) asks about the
    // caller's own process group.
    if (std::from_chars(rest.data(), rest.data() + dot, pid).ec != std::errc{} || pid <= 0) return std::nullopt;
    return pid;
}

// EPERM: the process exists but belongs to someone else.
bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string nameBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kMarker) + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

std::size_t removeStale(const std::string& directory) {
    namespace fs = std::filesystem;
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::optional<pid_t> writer = writerOf(it->path().filename().string());
        // A separate error code, so that one file that cannot be removed does not end the walk
        // through ec.
        std::error_code ignored;
        if (writer && !isRunning(*writer) && fs::remove(it->path(), ignored)) ++removed;
    }
    if (removed > 0) log("Files: removed %zu temporaries of writes that never finished in %s", removed, directory.c_str());
    return removed;
}

}  // namespace engine::TemporaryFiles
