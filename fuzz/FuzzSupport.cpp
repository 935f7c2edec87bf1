/*
 * Silences the engine's log at start-up, cuts one fuzz input into several strings, and puts files
 * in a scratch directory that is set up on first use and shared for the rest of the run.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace fuzzsupport {
namespace {

// Log lines for every input would drown the fuzzer's own output and slow it down.
const bool kLogSilenced = [] {
    engine::setLogToStderr(false);
    return true;
}();

}  // namespace

std::vector<std::string> splitAtNul(std::string_view input) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <=, an empty input or a trailing NUL still yields a last empty part ("a\0" gives "a"
    // and ""), so callers may read parts[0] unchecked.
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

const std::string& scratchDirectory() {
    static const std::string directory = [] {
        std::string pattern = "/tmp/gnatwing-fuzz-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern then holds the real path.
        if (!mkdtemp(pattern.data())) std::abort();
        const std::string path = pattern + "/";
        engine::FileUtils::instance().setWritablePath(path);
        engine::FileUtils::instance().setSearchPaths({path});
        return path;
    }();
    return directory;
}

void writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(scratchDirectory() + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzsupport
