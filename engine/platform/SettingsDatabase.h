#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings file: one WAL table of key -> value, synced at each commit. A file that the database
// finds damaged or foreign is moved aside (never deleted) and replaced by a fresh one. A file that
// cannot be written or opened now is left as it is: read if it can be, and nothing is stored for
// the run. Not thread-safe: one thread uses it at a time.
class SettingsDatabase {
public:
    using Value = std::variant<long long, double, std::string>;
    using Values = std::unordered_map<std::string, Value>;
    // A batch of writes: each key's last value, or nullopt where it was deleted.
    using Changes = std::unordered_map<std::string, std::optional<Value>>;

    enum class Outcome { Committed, Failed, Replaced };

    SettingsDatabase() = default;
    ~SettingsDatabase() { close(); }
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens "settings.sqlite" in `directory` and returns everything it holds.
    Values open(const std::string& directory);
    // Writes `changes` in one transaction. Replaced: the file was broken and a fresh, empty one
    // took its place, so the caller should write everything it knows.
    Outcome commit(const Changes& changes);
    void close();

private:
    int openFile(const std::string& path);
    int checkIntegrity();
    Values readUnwritable(int writeError);
    Values loadAll();
    int readAll(Values& values);
    int apply(const Changes& changes);
    bool replaceIfBroken(int rc);
    void closeFile();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::string _path;
};

}  // namespace engine
