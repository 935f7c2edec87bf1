/*
 * Exercises the cleanup of temporaries that a writer leaves beside its target when it dies before
 * renaming them. The tests fork short-lived children to get process ids that no longer run, fill a
 * scratch directory, call removeStale on it and compare its count with what is still on disk. The
 * directory is passed with its trailing slash.
 */
#include "engine/platform/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended and been reaped.
pid_t goneProcess() {
    // The child leaves through _exit, so it runs none of the test program's exit handlers. Without
    // waitpid it would stay a zombie whose id still exists.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(TemporaryFilesTest, OnlyOurTemporariesOfEndedProcessesAreRemoved) {
    testsupport::TempDir dir;
    const std::string gone = std::to_string(goneProcess()), alive = std::to_string(getpid());
    // A removable name reads target, .tmp., process id, dot, number. Kept entries miss part of
    // that form or add to it: no number, an id of 12x, a trailing .bak, nothing before .tmp.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"picture.png.tmp." + gone + ".3", true},
        {"imagecacle/aGVs/bG8.png.tmp." + gone + ".0", true},
        {"settings.json.tmp." + alive + ".1", false},  // its writer may be at work right now
        {"picture.png", false},
        {"notes.tmp", false},
        {"picture.png.tmp." + gone, false},
        {"picture.png.tmp.12x.1", false},
        {"picture.png.tmp." + gone + ".1.bak", false},
        {".tmp." + gone + ".1", false},
    };
    for (const auto& file : files) {
        // Makes imagecacle/aGVs for the nested entry, which the sweep must reach from the top
        // directory.
        fs::create_directories((dir.path() / file.name).parent_path());
        std::ofstream(dir.path() / file.name) << "x";
    }
    testsupport::LogCapture log;
    EXPECT_EQ(engine::TemporaryFiles::removeStale(dir.withSlash()), 2u);
    for (const auto& file : files) EXPECT_EQ(fs::exists(dir.path() / file.name), !file.removed) << file.name;
    EXPECT_EQ(log.count("removed 2 temporaries"), 1u);
}

// A writer killed between making its temporary and renaming it: the next start sweeps it away.
TEST(TemporaryFilesTest, TheTemporaryOfAKilledWriterIsSweptAndTheTargetKept) {
    testsupport::TempDir dir;
    const std::string target = dir.withSlash() + "picture.png";
    ASSERT_TRUE(engine::FileUtils::instance().writeStringToFile("whole", target));
    const pid_t writer = fork();
    if (writer == 0) {
        // The unnamed stream closes at the end of this statement, so the file is on disk before
        // _exit. That call skips destructors, so the child's copy of dir does not delete the
        // shared directory.
        std::ofstream(engine::TemporaryFiles::nameBeside(target)) << "half";
        _exit(0);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    EXPECT_EQ(engine::TemporaryFiles::removeStale(dir.withSlash()), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(engine::FileUtils::instance().getStringFromFile(target), "whole");
}

}  // namespace
