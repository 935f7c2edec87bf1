/*
 * Exercises the persistent settings store against real SQLite files in a temporary directory:
 * value conversion, durability across a killed process, recovery from broken files, and running in
 * memory when the file cannot be used. The store is a process-wide singleton that opens on first
 * use and reopens after close(), so a test has to set up the path and the file's condition before
 * its first access. Cases that kill or cripple a process run in a forked child, which opens its
 * own connection and reports through a pipe. Results are then read back through the store or
 * directly through SQLite.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <map>
#include <random>
#include <filesystem>
#include <limits>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// Points the singleton at this test's own directory before the test body runs. TearDown closes the
// connection so that the next test opens a file in its own directory instead of going on with this
// one.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setWritablePath(dir.withSlash()); }
    void TearDown() override { Settings::instance().close(); }

    fs::path databasePath() const { return dir.path() / "settings.sqlite"; }

    // Files that the store moved out of its way, named after the database.
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        // The rfind call with position 0 is a starts-with test. A moved database can bring its
        // -wal and -shm companions along; leaving them out makes one moved store count once, so
        // "settings.sqlite.broken-1" is listed and "settings.sqlite.broken-1-wal" is not.
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("settings.sqlite.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    testsupport::TempDir dir;
};

// Without an explicit default the getters fall back to zero, false or an empty string. The final
// hasKey check shows that reading with a default does not store that default.
TEST_F(SettingsTest, MissingKeysReadAsTheirDefaults) {
    Settings& settings = Settings::instance();
    EXPECT_EQ(settings.getIntegerForKey("p_level", 1), 1);
    EXPECT_EQ(settings.getIntegerForKey("p_level"), 0);
    EXPECT_FLOAT_EQ(settings.getFloatForKey("vmusicapp", 0.8f), 0.8f);
    EXPECT_DOUBLE_EQ(settings.getDoubleForKey("d", 2.5), 2.5);
    EXPECT_TRUE(settings.getBoolForKey("issendtopicapp", true));
    EXPECT_FALSE(settings.getBoolForKey("issendtopicapp"));
    EXPECT_EQ(settings.getStringForKey("idxShowFull", "2,0,1,3"), "2,0,1,3");
    EXPECT_EQ(settings.getStringForKey("idxShowFull"), "");
    EXPECT_FALSE(settings.hasKey("p_level"));
}

TEST_F(SettingsTest, EveryTypeRoundTripsAndSurvivesReopening) {
    // If the key were pasted into the SQL text, its quote would end the literal and the rest would
    // run as a statement. It has to travel as plain data.
    const std::string awkwardKey = "k'); DROP TABLE settings; --";
    // The explicit length of 11 bytes is needed because the text holds a NUL, where the plain
    // constructor would stop after "a". Five single bytes are followed by a two-byte and a
    // four-byte UTF-8 character: 5 + 2 + 4 = 11.
    const std::string binaryText("a\0b\"'\xc3\xa9\xf0\x9f\x98\x80", 11);
    Settings& settings = Settings::instance();
    settings.setIntegerForKey("min", INT_MIN);
    settings.setIntegerForKey("max", INT_MAX);
    settings.setFloatForKey("float", 0.1f);
    settings.setDoubleForKey("double", 1.0 / 3.0);
    settings.setBoolForKey("yes", true);
    settings.setBoolForKey("no", false);
    settings.setStringForKey(awkwardKey, binaryText);
    settings.setStringForKey("empty", "");

    // The first pass reads through the connection that wrote; the close() at its end makes the
    // second pass read from a newly opened file. Explicit defaults differ from the stored values,
    // so a lost key cannot pass by accident.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same connection" : "after reopening");
        EXPECT_EQ(settings.getIntegerForKey("min", 7), INT_MIN);
        EXPECT_EQ(settings.getIntegerForKey("max", 7), INT_MAX);
        // Compared for exact equality on purpose: widening a float to a double and narrowing it
        // again loses nothing, so even 0.1f must come back unchanged.
        EXPECT_EQ(settings.getFloatForKey("float"), 0.1f);
        EXPECT_EQ(settings.getDoubleForKey("double"), 1.0 / 3.0);
        EXPECT_TRUE(settings.getBoolForKey("yes", false));
        EXPECT_FALSE(settings.getBoolForKey("no", true));
        EXPECT_EQ(settings.getStringForKey(awkwardKey), binaryText);
        EXPECT_EQ(settings.getStringForKey("empty", "default"), "");
        EXPECT_TRUE(settings.hasKey("empty"));
        settings.close();
    }
    // The awkward key must not have been cut off at its quote and stored as "k".
    EXPECT_FALSE(settings.hasKey("k"));
}

// A stored real read as an integer: the nearest end of the range, NaN as 0; the int accessor keeps
// the low 32 bits of that, as the database's does.
TEST_F(SettingsTest, EveryRealReadsAsADefinedInteger) {
    struct Case {
        double stored;
        int integer;
        bool flag;
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Plus infinity clamps to the largest 64-bit integer, whose low 32 bits are all ones, hence
    // -1; minus infinity clamps to the smallest, whose low 32 bits are 0. The flag follows the
    // 64-bit integer rather than the int: -1e300 reads as int 0 but as true, while 0.4 truncates
    // to 0 and reads as false. Likewise 2^32 + 7 keeps 7, and -2.9 truncates toward zero to -2.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0, false},
        {kInf, -1, true}, {-kInf, 0, true}, {1e300, -1, true}, {-1e300, 0, true},
        {9223372036854775808.0, -1, true}, {-9223372036854775808.0, 0, true},
        {4294967296.0 + 7, 7, true}, {-2.9, -2, true}, {0.4, 0, false},
    };
    Settings& settings = Settings::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.setDoubleForKey("d", c.stored);
        EXPECT_EQ(settings.getIntegerForKey("d"), c.integer);
        EXPECT_EQ(settings.getBoolForKey("d"), c.flag);
    }
}

TEST_F(SettingsTest, OverwriteReplacesTheValueAndDeleteRemovesIt) {
    Settings& settings = Settings::instance();
    settings.setIntegerForKey("key_save_hscore", 10);
    settings.setIntegerForKey("key_save_hscore", 250);
    EXPECT_EQ(settings.getIntegerForKey("key_save_hscore"), 250);
    // A key is not tied to the type it was first written with: the text replaces the integer in
    // the same entry.
    settings.setStringForKey("key_save_hscore", "text now");
    EXPECT_EQ(settings.getStringForKey("key_save_hscore"), "text now");
    settings.deleteValueForKey("key_save_hscore");
    EXPECT_FALSE(settings.hasKey("key_save_hscore"));
    EXPECT_EQ(settings.getIntegerForKey("key_save_hscore", -1), -1);
    // Deleting a key that does not exist must pass quietly; there is nothing to check afterwards
    // beyond getting here.
    settings.deleteValueForKey("never-written");
}

TEST_F(SettingsTest, StoreUsesWalJournalInTheWritableDirectory) {
    Settings::instance().setIntegerForKey("p_coint", 3);
    Settings::instance().flush();
    ASSERT_TRUE(fs::is_regular_file(databasePath()));
    // Checked while the connection is still open, because SQLite normally removes the -wal file
    // when the last connection closes.
    EXPECT_TRUE(fs::exists(dir.path() / "settings.sqlite-wal"));
}

// The child writes, flushes, tells the parent, and is killed before it can close anything.
TEST_F(SettingsTest, FlushedWritesAreDurableWhenTheProcessIsKilledRightAfter) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent has not touched the store in this test yet. An SQLite connection must not be
    // carried across a fork, so the child has to open its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Settings::instance().setIntegerForKey("key_save_hscore", 4321);
        Settings::instance().setStringForKey("sadsshow", "after kill");
        Settings::instance().flush();
        const char done = 1;
        // The byte goes out after flush() has returned, so the parent's kill cannot come before
        // the point from which the writes must be durable.
        if (write(ready[1], &done, 1) != 1) _exit(2);
        // pause() returns after a handled signal, hence the loop. The child must stay alive, with
        // the store open, until SIGKILL ends it without running destructors.
        for (;;) pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells the intended kill from an early _exit(2), which would mean that the child never got
    // its message out.
    ASSERT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);

    EXPECT_EQ(Settings::instance().getIntegerForKey("key_save_hscore"), 4321);
    EXPECT_EQ(Settings::instance().getStringForKey("sadsshow"), "after kill");
}

// What the file holds, read with the database library itself, not through the store.
std::map<std::string, std::string> storedText(const fs::path& database) {
    std::map<std::string, std::string> stored;
    sqlite3* db = nullptr;
    // No create flag: a missing database gives an empty map instead of a new file. Read-write
    // access lets SQLite recover the write-ahead log that a killed process left behind.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // The cast brings integers and texts to one form, so a stored 13 compares equal to "13".
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM settings", -1, &select, nullptr);
        // When the prepare fails, for example because the table is missing, SQLite leaves the
        // statement null and the loop is skipped.
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            stored[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        }
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // success branch; closing null does nothing.
    sqlite3_close(db);
    return stored;
}

TEST_F(SettingsTest, WritesReachTheDiskWithoutAFlush) {
    // Setting, deleting and setting the same key makes the order matter: if the delete were
    // applied last the key would be missing, and if the first write won it would read 12.
    Settings::instance().setIntegerForKey("p_level", 12);
    Settings::instance().deleteValueForKey("p_level");
    Settings::instance().setIntegerForKey("p_level", 13);
    // The file may still hold an earlier state when first read, so the check waits for the final
    // value. For an absent key, operator[] yields an empty text, which simply does not match yet.
    EXPECT_TRUE(testsupport::eventually([&] { return storedText(databasePath())["p_level"] == "13"; }));
}

// The writes of the kill test: key k<i % 7> gets a text made from i, then "n" gets i.
constexpr int kKillKeys = 7;
std::string killKey(int i) { return "k" + std::to_string(i % kKillKeys); }
// The text starts with i, so atoi can recover the write number, and the padding makes the length
// vary: i = 3 gives "3:" and 13 letters, i = 49 gives "49:" and 59.
std::string killPayload(int i) { return std::to_string(i) + ":" + std::string(static_cast<std::size_t>(10 + i % 50), 'a'); }

// Whether `stored` is the state after some prefix of the kill test's writes; says why not.
std::string whyNotAPrefix(const std::map<std::string, std::string>& stored) {
    int last = -1;  // the highest i whose text is stored
    for (const auto& [key, text] : stored) {
        // "n" is left out because it is written after the text and may lag behind; the texts alone
        // decide how far the writer got.
        if (key != "n") last = std::max(last, std::atoi(text.c_str()));
    }
    // With last = 9, key 2 was written by i = 9 and key 3 by i = 3, since (9 - 3) % 7 = 6 and 9 -
    // 6 = 3. Adding kKillKeys before the second remainder is needed because % keeps a negative
    // sign: with last = 2, key 5 gives -3, then 4, so newest is -2. A negative result means that
    // the key has not been written yet.
    for (int j = 0; j < kKillKeys; ++j) {
        // The newest write of key j up to `last`, if any.
        const int newest = last - ((last - j) % kKillKeys + kKillKeys) % kKillKeys;
        const auto found = stored.find("k" + std::to_string(j));
        // A key that is not due yet must be absent; otherwise it must hold exactly its newest
        // text. An older text means a lost write, and a differing one a torn write.
        if (newest < 0 ? found != stored.end() : found == stored.end() || found->second != killPayload(newest)) {
            return "key k" + std::to_string(j) + " does not hold write " + std::to_string(newest);
        }
    }
    const auto n = stored.find("n");
    const int stepped = n == stored.end() ? -1 : std::atoi(n->second.c_str());
    // The text of write i goes in before "n" becomes i, so a kill between the two leaves "n" one
    // behind. An absent "n" counts as -1, which fits both an empty store and one holding just
    // write 0.
    if (stepped != last && stepped != last - 1) return "n is " + std::to_string(stepped) + " after write " + std::to_string(last);
    return "";
}

// A child writes without pause and is killed at a random moment, 200 times: the file always
// holds a whole, ordered prefix of the writes.
TEST_F(SettingsTest, AKilledWriterLeavesAWholeOrderedPrefix) {
    // The fixed seed repeats the sequence of delays on every execution, though scheduling still
    // shifts the exact moment of the kill.
    std::mt19937 random(16);
    int progressed = 0;
    for (int run = 0; run < 200; ++run) {
        // A separate directory per run keeps one child's leftovers out of the next check. The
        // parent only changes the path and does not open the store itself, so each child starts
        // with a closed one.
        const fs::path runDir = dir.path() / ("run" + std::to_string(run));
        engine::FileUtils::instance().setWritablePath(runDir.string() + "/");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Settings& settings = Settings::instance();
            // Writing and deleting "n", then flushing, sets up the file and its table before the
            // parent is told to go on. The kill then falls into the write loop and not into the
            // setup.
            settings.setIntegerForKey("n", -1);
            settings.deleteValueForKey("n");
            settings.flush();
            const char done = 1;
            if (write(ready[1], &done, 1) != 1) _exit(2);
            for (int i = 0;; ++i) {
                settings.setStringForKey(killKey(i), killPayload(i));
                settings.setIntegerForKey("n", i);
            }
        }
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(ready[0]);
        close(ready[1]);
        const auto stored = storedText(runDir / "settings.sqlite");
        ASSERT_EQ(whyNotAPrefix(stored), "") << "run " << run;
        // An empty store is a valid prefix too, so the prefix check alone would pass if nothing
        // ever reached the disk. Counting the runs with a stored "n" rules that out.
        if (stored.contains("n")) ++progressed;
    }
    EXPECT_GT(progressed, 100) << "most children got writes to the disk before the kill";
}

// One way to spoil the database file, with the name used for the test. GoogleTest finds PrintTo
// through the argument's type and prints the name instead of raw bytes.
struct BrokenStore {
    const char* name;
    void (*make)(const fs::path& database);
    friend void PrintTo(const BrokenStore& store, std::ostream* os) { *os << store.name; }
};

void writeGarbage(const fs::path& database) {
    // The temporary stream is destroyed at the end of the statement, so the text is fully written
    // before the store looks at the file.
    std::ofstream(database, std::ios::binary) << "this is not a database at all, just text that is long enough";
}

// A real store whose table's root page is overwritten: the file header is fine, the content is not.
void damagePages(const fs::path& database) {
    Settings& settings = Settings::instance();
    // The values alone take 200 * 40 = 8000 bytes, more than one 4096-byte page, so the table
    // spreads over several pages.
    for (int i = 0; i < 200; ++i) settings.setStringForKey("key" + std::to_string(i), std::string(40, 'x'));
    // The store must be closed before the damage is done: closing moves the log's content into the
    // main file, while a surviving log could supply good copies of the pages overwritten below.
    settings.close();
    // Opening with both in and out keeps the existing content; out alone would truncate the file.
    std::fstream file(database, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096);
    const std::string junk(4096, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class SettingsRecoveryTest : public SettingsTest, public ::testing::WithParamInterface<BrokenStore> {};

TEST_P(SettingsRecoveryTest, BrokenStoreIsMovedAsideAndAFreshOneIsUsed) {
    GetParam().make(databasePath());
    testsupport::LogCapture log;
    Settings& settings = Settings::instance();

    // This read is the first access after the damage, so it has to trigger the recovery and still
    // return the caller's default.
    EXPECT_EQ(settings.getIntegerForKey("key_save_hscore", 9), 9);
    settings.setIntegerForKey("key_save_hscore", 77);
    EXPECT_EQ(settings.getIntegerForKey("key_save_hscore"), 77);

    EXPECT_EQ(log.count("moved it to"), 1u) << "one line for the one broken file";
    EXPECT_EQ(movedAside().size(), 1u);
    // Closing and reading again proves that 77 went into the fresh file and was not just held in
    // memory.
    settings.close();
    EXPECT_TRUE(fs::is_regular_file(databasePath()));
    EXPECT_EQ(settings.getIntegerForKey("key_save_hscore"), 77);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsRecoveryTest,
                         ::testing::Values(BrokenStore{"Garbage", writeGarbage}, BrokenStore{"DamagedPages", damagePages}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens every main database file the way the system does when it may not be written (read-only
// mode bits, another user's file): the file opens, but only for reading. Root ignores mode bits, so
// the condition is made here for every user.
sqlite3_vfs* realVfs = nullptr;

// Only the main database has its flags changed; journals and logs are opened as asked. The call
// passes realVfs, not the wrapper, because the method belongs to that object.
int openMainFileReadOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (flags & SQLITE_OPEN_MAIN_DB) flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    return realVfs->xOpen(realVfs, name, file, flags, outFlags);
}

void makeMainFileReadOnly(const fs::path&) {
    // Static because SQLite keeps the pointer after registration. The struct starts as a copy of
    // the default VFS, so everything but xOpen behaves as before, and the final 1 makes it the
    // default for later opens. realVfs has to be set before that.
    static sqlite3_vfs readOnly;
    realVfs = sqlite3_vfs_find(nullptr);
    readOnly = *realVfs;
    readOnly.zName = "read-only-main-file";
    readOnly.xOpen = openMainFileReadOnly;
    sqlite3_vfs_register(&readOnly, 1);
}

// The folder's mode matters as much as the file's: without write permission there, SQLite cannot
// create its -wal and -shm files. useStoreInChild() restores both modes.
void makeFolderReadOnly(const fs::path& folder) {
    chmod((folder / "settings.sqlite").c_str(), 0444);
    chmod(folder.c_str(), 0555);
}

// Every descriptor from the lowest free one on is out of reach, as under `ulimit -n` in a busy process.
void useUpDescriptors(const fs::path&) {
    // dup() returns the lowest free number, which is freed again at once. If that is 7, the limit
    // becomes 7 and new descriptors would have to be below it, where all are taken. Descriptors
    // that are already open, such as the report pipe, keep working.
    const int lowestFree = dup(0);
    close(lowestFree);
    const rlimit limit{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Both read-only conditions still let the stored 4321 be read; without descriptors the file cannot
// be opened at all, so the child gets its default of -1. rootIgnoresIt marks the condition that
// rests on mode bits.
struct UnwritableStore {
    const char* name;
    void (*condition)(const fs::path& folder);  // applied in the child that uses the store
    int scoreRead;                              // what the child reads of the stored 4321
    bool rootIgnoresIt;
    friend void PrintTo(const UnwritableStore& store, std::ostream* os) { *os << store.name; }
};

// What the child saw: the stored score, whether its own write reads back, how many log lines.
struct ChildReport {
    int scoreRead = 0;
    bool writeReadsBack = false;
    std::size_t logLines = 0;
};

class SettingsUnwritableTest : public SettingsTest, public ::testing::WithParamInterface<UnwritableStore> {
protected:
    // Runs in a child because a replaced default VFS and a lowered descriptor limit hold for the
    // whole process and would spoil later tests. The report crosses the pipe as raw bytes, which
    // works because ChildReport has plain fields and both ends are the same program.
    ChildReport useStoreInChild() {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            GetParam().condition(dir.path());
            ChildReport seen;
            {
                testsupport::LogCapture log;
                Settings& settings = Settings::instance();
                seen.scoreRead = settings.getIntegerForKey("key_save_hscore", -1);
                settings.setIntegerForKey("key_save_hscore", 5);
                seen.writeReadsBack = settings.getIntegerForKey("key_save_hscore") == 5;
                settings.close();
                // Counted after close(), so a message logged while closing would be included.
                seen.logLines = log.lines().size();
            }
            // _exit ends the child without running the parent's copied test teardown or exit
            // handlers. Exit code 2 signals an incomplete report.
            _exit(write(report[1], &seen, sizeof seen) == sizeof seen ? 0 : 2);
        }
        ChildReport seen;
        EXPECT_EQ(read(report[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        close(report[0]);
        close(report[1]);
        // Permissions come back before the parent opens the store again and before the directory
        // is cleaned up.
        chmod(dir.path().c_str(), 0755);
        chmod(databasePath().c_str(), 0644);
        return seen;
    }
};

TEST_P(SettingsUnwritableTest, AHealthyStoreIsLeftAsItIsAndTheRunGoesOnInMemory) {
    if (GetParam().rootIgnoresIt && geteuid() == 0) GTEST_SKIP() << "root may write whatever the mode bits say";
    Settings::instance().setIntegerForKey("key_save_hscore", 4321);
    // Closed before the fork so that no connection is shared and the child's first access happens
    // under the condition.
    Settings::instance().close();

    const ChildReport seen = useStoreInChild();
    EXPECT_EQ(seen.scoreRead, GetParam().scoreRead);
    EXPECT_TRUE(seen.writeReadsBack) << "the run keeps its changes in memory";
    EXPECT_EQ(seen.logLines, 1u);

    EXPECT_TRUE(movedAside().empty());
    // The child's own write of 5 must not have reached the file.
    EXPECT_EQ(storedText(databasePath())["key_save_hscore"], "4321");
    EXPECT_EQ(Settings::instance().getIntegerForKey("key_save_hscore"), 4321) << "the next normal start has it all";
}

INSTANTIATE_TEST_SUITE_P(Conditions, SettingsUnwritableTest,
                         ::testing::Values(UnwritableStore{"ReadOnlyFile", makeMainFileReadOnly, 4321, false},
                                           UnwritableStore{"ReadOnlyFolder", makeFolderReadOnly, 4321, true},
                                           UnwritableStore{"OutOfDescriptors", useUpDescriptors, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ADirectoryInTheStoresPlaceIsLeftAlone) {
    // The database path itself becomes a directory with something in it, so it can be neither
    // opened as a file nor treated as a broken store.
    fs::create_directories(databasePath() / "inside");
    testsupport::LogCapture log;
    Settings::instance().setIntegerForKey("p_level", 5);
    EXPECT_EQ(Settings::instance().getIntegerForKey("p_level"), 5);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(movedAside().empty());
    EXPECT_TRUE(fs::is_directory(databasePath() / "inside"));
}

TEST_F(SettingsTest, GarbageContentIsKeptUnderTheNewName) {
    writeGarbage(databasePath());
    testsupport::LogCapture log;
    Settings::instance().setBoolForKey("issendtopicapp", true);
    const auto aside = movedAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside.front());
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content.rfind("this is not a database", 0), 0u);
    EXPECT_TRUE(log.contains(aside.front().string()));
}

TEST_F(SettingsTest, UnusableDirectoryFallsBackToMemoryWithoutCrashing) {
    const fs::path blocker = dir.path() / "blocker";
    std::ofstream(blocker) << "a file where a directory should be";
    // A path below a regular file cannot be created, not even by root, so this works without mode
    // bits.
    engine::FileUtils::instance().setWritablePath((blocker / "data").string());
    testsupport::LogCapture log;
    Settings& settings = Settings::instance();

    settings.setIntegerForKey("p_level", 5);
    EXPECT_EQ(settings.getIntegerForKey("p_level"), 5);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("kept in memory"));
}

TEST_F(SettingsTest, ConcurrentWritersAndReadersLoseNothing) {
    constexpr int kThreads = 6;
    constexpr int kKeysPerThread = 40;
    std::vector<std::thread> threads;
    // Nothing has opened the store yet, so the threads also compete for its first opening. Keys
    // carry the thread number, and values such as 2 * 1000 + 5 = 2005 are unique, so a mixed-up
    // write shows.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            Settings& settings = Settings::instance();
            for (int i = 0; i < kKeysPerThread; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                settings.setIntegerForKey(key, t * 1000 + i);
                EXPECT_EQ(settings.getIntegerForKey(key, -1), t * 1000 + i);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // After the join no thread uses the store any more; closing it makes the second check read
    // what was really saved.
    Settings::instance().close();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kKeysPerThread; ++i) {
            EXPECT_EQ(Settings::instance().getIntegerForKey("t" + std::to_string(t) + "_" + std::to_string(i), -1),
                      t * 1000 + i);
        }
    }
}

}  // namespace
