#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Asset lookup over search paths, whole-file reads, and the writable directory. Main thread only,
// except the read functions, which touch no shared state after set-up.
class FileUtils {
public:
    static FileUtils& instance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // Absolute paths are returned as they are; relative ones are looked up in the search paths
    // in order. Returns the relative path unchanged when no search path holds it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Empty when the file is missing or unreadable.
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Ends with '/'. Defaults to $XDG_DATA_HOME/gnatwing/ (or ~/.local/share/gnatwing/).
    const std::string& getWritablePath() const { return _writablePath; }
    void setWritablePath(std::string path);
    bool createDirectory(const std::string& path) const;
    // Whole or not at all (temporary file beside the target, then rename); safe from any thread. A
    // file written into the writable directory is handed to the platform to keep.
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool removeFile(const std::string& path) const;

private:
    FileUtils();
    bool isInWritablePath(const std::string& path) const;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace engine
