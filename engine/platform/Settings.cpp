/*
 * Keeps key-value settings in an SQLite table, behind one mutex in Settings::Impl. The typed
 * getters and setters all go through Impl's read, write and remove, which open the database on
 * first use by way of ensureOpen(). A file that proves broken, on opening or during a statement,
 * is closed, moved aside and replaced by an empty one. If no file can be used, an in-memory
 * database takes its place, so callers get their defaults or stored values and see no errors.
 */
#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.sqlite";
constexpr const char* kInMemory = ":memory:";

// Each write is its own transaction; FULL makes the WAL commit reach the disk before it returns.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kSelectSql = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
// How long a statement waits for another connection's lock before it fails. Other threads that
// want a setting wait too, as _mutex is held meanwhile.
constexpr int kBusyTimeoutMs = 2000;

using Value = std::variant<long long, double, std::string>;

bool isBrokenFile(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT. A file that cannot be opened or written counts as
    // broken as well, since it cannot serve as the store.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_READONLY;
}

void bindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The value column has no declared type, so SQLite keeps the kind bound here: integer, real or
// text.
void bindValue(sqlite3_stmt* statement, const Value& value) {
    if (const auto* integer = std::get_if<long long>(&value)) {
        sqlite3_bind_int64(statement, 2, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, 2, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

std::string columnText(sqlite3_stmt* statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The text is fetched before its byte count, because fetching it may convert the value and
    // change the count. Using the count keeps zero bytes inside the string; NULL gives an empty
    // string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside path that nothing uses yet, so that an earlier broken file is never overwritten.
std::string asideName(const std::string& path) {
    const std::string base = path + ".broken-" + timestamp();
    std::string candidate = base;
    std::error_code ec;
    // A second broken file within the same second gets "-2", the next "-3". If the check itself
    // fails, exists() returns false and the loop ends.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Keeps the unusable file (and its journal companions) for inspection instead of deleting it.
void moveAside(const std::string& path, const std::string& reason) {
    std::error_code ec;
    // Opening can also fail with no file there, for example when the directory is missing; then
    // there is nothing to keep.
    if (!std::filesystem::exists(path, ec)) return;
    const std::string target = asideName(path);
    std::filesystem::rename(path, target, ec);
    if (ec) {
        log("Settings: %s is unusable (%s) and cannot be moved aside: %s", path.c_str(), reason.c_str(),
            ec.message().c_str());
        return;
    }
    // SQLite looks for these files by the database's name, so any left behind would sit beside the
    // fresh database as if they were its own.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + companion, ignored)) std::filesystem::rename(path + companion, target + companion, ignored);
    }
    log("Settings: %s is unusable (%s); moved it to %s and started a fresh store", path.c_str(), reason.c_str(),
        target.c_str());
}

// Resets the statement and clears its bindings when it goes out of scope.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // A statement must be reset before it can be bound and run again, and the reset also ends
        // the read or write it had under way.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

}  // namespace

// Owns the connection and its three prepared statements, which are either all ready or all null
// between calls. The public methods take _mutex; the private ones expect it to be held already.
class Settings::Impl {
public:
    ~Impl() { close(); }

    // Returns the fallback when the store cannot be opened, the key is missing or the read fails.
    // There is no second try after a broken file: the fresh one would be empty and give the
    // fallback anyway.
    template <typename T, typename Extract>
    T read(const std::string& key, T fallback, Extract extract) {
        std::lock_guard lock(_mutex);
        if (!ensureOpen()) return fallback;
        std::optional<T> found;
        int rc;
        {
            // The inner block ends this use before reportFailure() may finalize the statement;
            // resetting it after that would touch freed memory.
            StatementUse use(_select);
            bindKey(_select, key);
            rc = sqlite3_step(_select);
            // Extracted while the row is current, since the reset at the end of the block
            // invalidates the column data.
            if (rc == SQLITE_ROW) found = extract(_select);
        }
        if (found) return *found;
        if (rc != SQLITE_DONE) reportFailure("read", key, rc);
        return fallback;
    }

    void write(const std::string& key, const Value& value) {
        std::lock_guard lock(_mutex);
        runOnce(key, "write", [&] { return _upsert; }, [&](sqlite3_stmt* s) { bindValue(s, value); });
    }

    void remove(const std::string& key) {
        std::lock_guard lock(_mutex);
        runOnce(key, "delete", [&] { return _delete; }, [](sqlite3_stmt*) {});
    }

    void close() {
        std::lock_guard lock(_mutex);
        closeDatabase();
    }

private:
    // Runs a one-row change; after a corruption it retries once on the fresh database.
    template <typename Pick, typename Bind>
    void runOnce(const std::string& key, const char* what, Pick pick, Bind bind) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!ensureOpen()) return;
            // Picked anew on each attempt, after ensureOpen(), because reopening the database
            // replaces the prepared statements.
            sqlite3_stmt* statement = pick();
            int rc;
            {
                StatementUse use(statement);
                bindKey(statement, key);
                bind(statement);
                rc = sqlite3_step(statement);
            }
            if (rc == SQLITE_DONE) return;
            // Other failures, such as a lock held too long, are logged and the change is given up.
            if (!reportFailure(what, key, rc)) return;
        }
    }

    // Logs a failed statement. A broken file is replaced; returns whether that happened.
    bool reportFailure(const char* what, const std::string& key, int rc) {
        const std::string reason = sqlite3_errstr(rc);
        log("Settings: cannot %s \"%s\": %s", what, key.c_str(), reason.c_str());
        // An in-memory store has no file to move aside.
        if (!isBrokenFile(rc) || _path == kInMemory) return false;
        // Closed before the rename, so that no open connection goes on using the moved file. The
        // next ensureOpen() then sees a null _db and opens a new one.
        closeDatabase();
        moveAside(_path, reason);
        return true;
    }

    bool ensureOpen() {
        if (_db) return true;
        // The writable path is read only when the database is opened, so it must be set before the
        // first access; a later change has no effect while the database stays open.
        const std::string directory = FileUtils::instance().getWritablePath();
        FileUtils::instance().createDirectory(directory);
        _path = directory + kFileName;
        int rc = open(_path);
        if (rc == SQLITE_OK) return true;
        if (isBrokenFile(rc)) {
            moveAside(_path, sqlite3_errstr(rc));
            // With the broken file out of the way this creates an empty one. If it could not be
            // moved, this open fails too and the in-memory store follows.
            rc = open(_path);
            if (rc == SQLITE_OK) return true;
        }
        log("Settings: cannot use %s (%s); settings are kept in memory until the app ends", _path.c_str(),
            sqlite3_errstr(rc));
        _path = kInMemory;
        // This also sets _db, so later calls stay with the in-memory store and do not try the file
        // again while it is open.
        return open(_path) == SQLITE_OK;
    }

    // Opens, configures and checks the database at path; on failure everything is closed again.
    int open(const std::string& path) {
        // SQLite's own locking is turned off because _mutex already lets just one thread at a time
        // use the connection.
        int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        // SQLite may open a write-protected file read-only and still report success. Turning that
        // into an error here brings it out now and not at the first write.
        if (rc == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1) rc = SQLITE_READONLY;
        if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(_db, kBusyTimeoutMs);
        if (rc == SQLITE_OK) rc = sqlite3_exec(_db, kSetup, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = checkIntegrity();
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, kSelectSql, -1, &_select, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, kUpsertSql, -1, &_upsert, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, kDeleteSql, -1, &_delete, nullptr);
        // Needed even when the open itself failed, as SQLite usually hands back a connection then
        // too.
        if (rc != SQLITE_OK) closeDatabase();
        return rc;
    }

    int checkIntegrity() {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            // The check gives the single row "ok" for a sound file and descriptions of problems
            // otherwise, so the first row decides. An error from the step itself is passed on as
            // it is.
            if (rc == SQLITE_ROW) rc = columnText(check) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
        sqlite3_finalize(check);
        return rc;
    }

    void closeDatabase() {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // some. Null handles are ignored, so closing twice or after a partial open does no harm.
        for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        sqlite3_close(_db);
        _db = nullptr;
    }

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::string _path;
};

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() : _impl(new Impl) {}
Settings::~Settings() { delete _impl; }

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    return _impl->read(key, defaultValue, [](sqlite3_stmt* s) { return sqlite3_column_int(s, 0); });
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) {
    // Stored as a double, which holds every float exactly, so the value comes back unchanged.
    return _impl->read(key, defaultValue, [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

double Settings::getDoubleForKey(const std::string& key, double defaultValue) {
    return _impl->read(key, defaultValue, [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    return _impl->read(key, defaultValue, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0) != 0; });
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    // SQLite converts on reading: a key stored as the integer 5 reads here as "5".
    return _impl->read(key, defaultValue, [](sqlite3_stmt* s) { return columnText(s); });
}

void Settings::setIntegerForKey(const std::string& key, int value) { _impl->write(key, Value(static_cast<long long>(value))); }
void Settings::setFloatForKey(const std::string& key, float value) { _impl->write(key, Value(static_cast<double>(value))); }
void Settings::setDoubleForKey(const std::string& key, double value) { _impl->write(key, Value(value)); }
void Settings::setBoolForKey(const std::string& key, bool value) { _impl->write(key, Value(value ? 1LL : 0LL)); }
void Settings::setStringForKey(const std::string& key, const std::string& value) { _impl->write(key, Value(value)); }

bool Settings::hasKey(const std::string& key) {
    // Any row counts, whatever its value. The answer is also false when the store cannot be read.
    return _impl->read(key, false, [](sqlite3_stmt*) { return true; });
}

// Deleting a key that is not there succeeds without a log line.
void Settings::deleteValueForKey(const std::string& key) { _impl->remove(key); }

// Not final: the next read or write opens the database again.
void Settings::close() { _impl->close(); }

}  // namespace engine
