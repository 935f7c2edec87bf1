#pragma once
#include <filesystem>

namespace testsupport {

// A fresh directory under the system temp folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // The path as a string that ends with '/', the form the engine's writable directory uses.
    std::string withSlash() const { return _path.string() + "/"; }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
