#include "engine/platform/SettingsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.sqlite";

// FULL makes each commit (one batch of writes) reach the disk before it returns.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kSelectAllSql = "SELECT key, value FROM settings";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr int kBusyTimeoutMs = 2000;

using Value = SettingsDatabase::Value;

// Only the database's own verdict on the content condemns a file. A file that cannot be opened or
// written now (read-only, a full disk, no descriptors left) may be perfectly healthy.
bool isBrokenFile(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Read-only opens: the plain one needs the WAL companions to exist or be creatable; the immutable
// one reads a file in a folder where they cannot be.
constexpr const char* kReadOnlyQueries[] = {"?mode=ro", "?mode=ro&immutable=1"};

// path as an SQLite file URI: the characters that would end its path part are escaped.
std::string uriOf(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += engine::formatString("%%%02X", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + query;
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bindValue(sqlite3_stmt* statement, const Value& value) {
    if (const auto* integer = std::get_if<long long>(&value)) {
        sqlite3_bind_int64(statement, 2, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, 2, *real);
    } else {
        bindText(statement, 2, std::get<std::string>(value));
    }
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: return columnText(statement, column);
    }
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
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Keeps the unusable file (and its journal companions) for inspection instead of deleting it.
void moveAside(const std::string& path, const std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const std::string target = asideName(path);
    std::filesystem::rename(path, target, ec);
    if (ec) {
        log("Settings: %s is unusable (%s) and cannot be moved aside: %s", path.c_str(), reason.c_str(),
            ec.message().c_str());
        return;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + companion, ignored)) std::filesystem::rename(path + companion, target + companion, ignored);
    }
    log("Settings: %s is unusable (%s); moved it to %s and started a fresh store", path.c_str(), reason.c_str(),
        target.c_str());
}

// Runs one bound statement to its end, then resets it and clears its bindings.
int runStatement(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SettingsDatabase::Values SettingsDatabase::open(const std::string& directory) {
    close();
    _path = directory + kFileName;
    int rc = openFile(_path);
    if (rc != SQLITE_OK && isBrokenFile(rc)) {
        moveAside(_path, sqlite3_errstr(rc));
        rc = openFile(_path);
    }
    if (rc == SQLITE_OK) return loadAll();
    return readUnwritable(rc);
}

// The file stays as it is on disk; what it holds is read if possible and changes live in memory.
SettingsDatabase::Values SettingsDatabase::readUnwritable(int writeError) {
    Values values;
    int rc = SQLITE_CANTOPEN;
    for (const char* query : kReadOnlyQueries) {
        rc = sqlite3_open_v2(uriOf(_path, query).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) rc = readAll(values);
        closeFile();
        if (rc == SQLITE_OK) break;
    }
    if (rc == SQLITE_OK) {
        log("Settings: cannot write %s (%s); read it as it is, changes are kept in memory until the app ends",
            _path.c_str(), sqlite3_errstr(writeError));
    } else {
        log("Settings: cannot open %s (%s); left it untouched, settings are kept in memory until the app ends",
            _path.c_str(), sqlite3_errstr(writeError));
    }
    return values;
}

SettingsDatabase::Outcome SettingsDatabase::commit(const Changes& changes) {
    if (!_db) return Outcome::Committed;  // kept in memory only
    const int rc = apply(changes);
    if (rc == SQLITE_OK) return Outcome::Committed;
    log("Settings: cannot write %zu settings to %s: %s", changes.size(), _path.c_str(), sqlite3_errstr(rc));
    return replaceIfBroken(rc) ? Outcome::Replaced : Outcome::Failed;
}

void SettingsDatabase::close() {
    closeFile();
    _path.clear();
}

// Opens, configures and checks the database at path; on failure everything is closed again.
int SettingsDatabase::openFile(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db, kSetup, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = checkIntegrity();
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, kUpsertSql, -1, &_upsert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, kDeleteSql, -1, &_delete, nullptr);
    if (rc != SQLITE_OK) closeFile();
    return rc;
}

int SettingsDatabase::checkIntegrity() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) rc = columnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return rc;
}

SettingsDatabase::Values SettingsDatabase::loadAll() {
    Values values;
    const int rc = readAll(values);
    if (rc != SQLITE_OK) log("Settings: cannot read %s: %s", _path.c_str(), sqlite3_errstr(rc));
    return values;
}

int SettingsDatabase::readAll(Values& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, kSelectAllSql, -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        values.insert_or_assign(columnText(select, 0), columnValue(select, 1));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SettingsDatabase::apply(const Changes& changes) {
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto change = changes.begin(); rc == SQLITE_OK && change != changes.end(); ++change) {
        const auto& [key, value] = *change;
        sqlite3_stmt* statement = value ? _upsert : _delete;
        bindText(statement, 1, key);
        if (value) bindValue(statement, *value);
        rc = runStatement(statement);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// A broken file is moved aside and a fresh one opened in its place; returns whether that happened.
bool SettingsDatabase::replaceIfBroken(int rc) {
    if (!isBrokenFile(rc)) return false;
    const std::string path = _path;
    closeFile();
    moveAside(path, sqlite3_errstr(rc));
    if (openFile(path) == SQLITE_OK) return true;
    log("Settings: cannot use %s after replacing it; settings are kept in memory until the app ends", path.c_str());
    return false;
}

void SettingsDatabase::closeFile() {
    for (sqlite3_stmt** statement : {&_upsert, &_delete}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(_db);
    _db = nullptr;
}

}  // namespace engine
