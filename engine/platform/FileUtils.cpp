/*
 * Finds files over an ordered list of search paths, reads them whole and replaces them atomically.
 * Reads resolve their name through fullPathForFilename(), while writes, removal and the directory
 * calls take the path as given. Failures come back as false or an empty result, and the filesystem
 * queries use error codes instead of exceptions. Stored directories end in '/' unless empty, which
 * both the joining of names and the prefix test rely on.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/PersistWritable.h"
#include "engine/platform/TemporaryFiles.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A variable that is set but empty counts as unset. With only HOME=/home/a the result is
    // /home/a/.local/share/gnatwing/.
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : "/tmp") / ".local" / "share";
    }
    return (base / "gnatwing").string() + "/";
}

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty, since a lone '/' would turn relative names into absolute ones.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // write() may take fewer bytes than offered: if 6 of 10 go out, the next round offers the
        // last 4 from offset 6.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too, or the loop might never end.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() : _writablePath(defaultWritablePath()) {}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    _searchPaths.clear();
    for (auto& p : paths) _searchPaths.push_back(withTrailingSlash(std::move(p)));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = withTrailingSlash(path);
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), entry);
    } else {
        _searchPaths.push_back(entry);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return filename;
    if (filename.front() == '/') return filename;
    std::error_code ec;
    for (const auto& dir : _searchPaths) {
        const std::string candidate = dir + filename;
        // The first directory holding the file wins; a path that cannot be examined counts as no
        // match.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return filename;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::error_code ec;
    // A name found in no search path comes back unchanged, so it is then tested against the
    // working directory.
    return !filename.empty() && fs::is_regular_file(fullPathForFilename(filename), ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Only regular files are read: a stream over a directory opens fine and then throws on reading.
std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    // Opened at the end, so that tellg() gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), size);
    // A short read yields nothing rather than part of the file.
    if (in.gcount() != size) return {};
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const auto data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

void FileUtils::setWritablePath(std::string path) { _writablePath = withTrailingSlash(std::move(path)); }

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories() also returns false when the directory already existed, so the outcome
    // is checked instead.
    return fs::is_directory(path, ec);
}

// Whole or not at all: the bytes go to a temporary file beside the target, reach the disk, and
// only then replace the target, so a crash or a full disk never leaves a truncated file behind.
bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const {
    // Beside the target means on the same file system, which rename() needs.
    const std::string temporary = TemporaryFiles::nameBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // Closed even when writing failed, so the descriptor does not leak; an error reported here
    // also prevents the rename.
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) {
        if (isInWritablePath(path)) persistWritableDirectory();
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool FileUtils::isInWritablePath(const std::string& path) const {
    // Matches only at the start, by text alone: with "/data/" the path "/data/a" is inside and
    // "/database/a" is not.
    return !_writablePath.empty() && path.rfind(_writablePath, 0) == 0;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(std::vector<std::uint8_t>(text.begin(), text.end()), path);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // Also false when there was nothing to remove.
    return fs::remove(path, ec);
}

}  // namespace engine
