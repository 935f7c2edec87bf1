// The settings store beside two ways of writing each setting straight to the database: a naive
// rollback journal with a synced commit per write, and WAL with a synced commit per write (what
// the store did before it queued its writes). The store's writes go round 40 keys, as a game's
// do, and once more each to a key of its own. Prints the main thread's time per set (median, p99)
// and the writes per second through to the disk (the store's include the final flush), as medians
// of interleaved runs, with the ratios to the naive baseline.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr int kStoreWrites = 20000;
constexpr int kDirectWrites = 300;
constexpr int kKeys = 40;

std::string keyOf(int i, int keys = kKeys) { return "key" + std::to_string(i % keys); }

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// One synced commit per write, in the given journal mode; returns writes per second.
double directWrites(const std::string& path, const char* journalMode) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string setup = std::string("PRAGMA journal_mode=") + journalMode +
                              "; PRAGMA synchronous=FULL;"
                              "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                       "excluded.value",
                       -1, &upsert, nullptr);
    const auto start = Clock::now();
    for (int i = 0; i < kDirectWrites; ++i) {
        const std::string key = keyOf(i);
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, i);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    const double rate = kDirectWrites / secondsSince(start);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    return rate;
}

struct StoreRun {
    double writesPerSecond;
    std::vector<double> setMicroseconds;
};

// The store from a fresh file: every set timed on this thread, then a flush to the disk. The
// writes go round `keys` keys.
StoreRun storeWrites(const std::string& directory, int keys) {
    std::filesystem::remove_all(directory);
    engine::FileUtils::instance().setWritablePath(directory);
    engine::Settings& settings = engine::Settings::instance();
    settings.hasKey("warm");  // opens the file, as the game's first read does at start
    StoreRun run;
    run.setMicroseconds.reserve(kStoreWrites);
    const auto start = Clock::now();
    for (int i = 0; i < kStoreWrites; ++i) {
        const std::string key = keyOf(i, keys);
        const auto before = Clock::now();
        settings.setIntegerForKey(key, i);
        run.setMicroseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    settings.flush();
    run.writesPerSecond = kStoreWrites / secondsSince(start);
    settings.close();
    return run;
}

}  // namespace

int main() {
    char pattern[] = "/tmp/gw-settings-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string root = std::string(pattern) + "/";
    std::vector<double> naive, perCommit, store, distinct, setMedian, setP99;
    for (int run = 0; run < kRuns; ++run) {
        naive.push_back(directWrites(root + "naive.sqlite", "DELETE"));
        const StoreRun measured = storeWrites(root + "store/", kKeys);
        store.push_back(measured.writesPerSecond);
        setMedian.push_back(percentile(measured.setMicroseconds, 0.5));
        setP99.push_back(percentile(measured.setMicroseconds, 0.99));
        perCommit.push_back(directWrites(root + "wal.sqlite", "WAL"));
        distinct.push_back(storeWrites(root + "distinct/", kStoreWrites).writesPerSecond);
    }
    std::filesystem::remove_all(root);
    const double baseline = median(naive);
    std::printf("settings writes, median of %d interleaved runs\n", kRuns);
    std::printf("  naive rollback journal, synced commit per write   %9.0f writes/s  1.00x\n", baseline);
    std::printf("  WAL, synced commit per write (the direct store)   %9.0f writes/s  %5.2fx\n", median(perCommit),
                median(perCommit) / baseline);
    std::printf("  settings store, batched by its writer thread      %9.0f writes/s  %5.2fx\n", median(store),
                median(store) / baseline);
    std::printf("  the same, every write to a new key                %9.0f writes/s  %5.2fx\n", median(distinct),
                median(distinct) / baseline);
    std::printf("  settings store set on the calling thread: median %.2f us, p99 %.2f us\n", median(setMedian),
                median(setP99));
    return 0;
}
