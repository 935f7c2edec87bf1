/*
 * Reads and writes whole files as byte vectors, throwing a Failure that names the path when a step
 * is seen to fail. writeText and copyFile both end in writeFile, so missing parent folders are
 * created for them too.
 */
#include "Files.h"

#include <fstream>
#include <iterator>

#include "Failure.h"

namespace assetbake {

namespace fs = std::filesystem;

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure(path.string() + ": cannot open for reading");
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw Failure(path.string() + ": read error");
    }
    return bytes;
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::error_code error;
    // A bare file name has an empty parent path, which create_directories would reject.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            throw Failure(path.parent_path().string() + ": cannot create folder: " + error.message());
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw Failure(path.string() + ": cannot open for writing");
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw Failure(path.string() + ": write error");
    }
}

void writeText(const fs::path& path, const std::string& text) {
    writeFile(path, Bytes(text.begin(), text.end()));
}

void copyFile(const fs::path& from, const fs::path& to) {
    // The source is read in full before the target is opened, so a source that cannot be opened
    // leaves the target untouched.
    writeFile(to, readFile(from));
}

}  // namespace assetbake
