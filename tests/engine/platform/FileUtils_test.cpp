/*
 * Checks file lookup, reading and writing against real folders in two temporary directories.
 * SetUp() puts one file in both directories and one in the second only, so the text that comes
 * back tells which search path answered. FileUtils is a shared instance, so settings can outlive a
 * test: SetUp() replaces the search paths each time, and the tests that need a writable path set
 * it themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(first.path() / "img");
        fs::create_directories(second.path() / "img");
        std::ofstream(first.path() / "img" / "both.png") << "first";
        std::ofstream(second.path() / "img" / "both.png") << "second";
        std::ofstream(second.path() / "img" / "only.png") << "only";
        // One path goes in without a trailing slash and one with it; getSearchPaths() must give
        // both back with one.
        files.setSearchPaths({first.path().string(), second.withSlash()});
    }

    testsupport::TempDir first;
    testsupport::TempDir second;
    FileUtils& files = FileUtils::instance();
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{first.withSlash(), second.withSlash()}));
    EXPECT_EQ(files.getStringFromFile("img/both.png"), "first");
    EXPECT_EQ(files.fullPathForFilename("img/only.png"), second.withSlash() + "img/only.png");
    // Passing true puts the path ahead of the others. The same name was read from the first folder
    // just before, so an answer remembered from then would be wrong.
    files.addSearchPath(second.path().string(), true);
    EXPECT_EQ(files.getStringFromFile("img/both.png"), "second");
}

TEST_F(FileUtilsTest, MissingFilesAndDirectoriesReadAsEmpty) {
    EXPECT_FALSE(files.isFileExist("img/none.png"));
    // Joined to a search path, an empty name would be the folder itself.
    EXPECT_FALSE(files.isFileExist(""));
    EXPECT_FALSE(files.isFileExist("img")) << "a directory is not a file";
    // A name that is not found comes back unchanged, so getting a path back is no proof that the
    // file exists.
    EXPECT_EQ(files.fullPathForFilename("img/none.png"), "img/none.png");
    EXPECT_TRUE(files.getDataFromFile("img/none.png").empty());
    EXPECT_TRUE(files.getDataFromFile((first.path() / "img").string()).empty());
}

TEST_F(FileUtilsTest, WritableDirectoryRoundTrip) {
    files.setWritablePath(first.path().string());
    ASSERT_EQ(files.getWritablePath(), first.withSlash());
    const std::string folder = files.getWritablePath() + "imagecacle/deeper";
    EXPECT_TRUE(files.createDirectory(folder));
    EXPECT_TRUE(files.isDirectoryExist(folder));

    // The 0, 10 and 13 would expose a read that stops at a zero byte or a translation of line
    // ends.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    const std::string path = folder + "/data.bin";
    ASSERT_TRUE(files.writeDataToFile(bytes, path));
    EXPECT_EQ(files.getDataFromFile(path), bytes);
    EXPECT_TRUE(files.isFileExist(path));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.isFileExist(path));
    EXPECT_FALSE(files.removeFile(path));
    // Writing does not create missing folders; createDirectory() has to come first.
    EXPECT_FALSE(files.writeStringToFile("x", files.getWritablePath() + "no/such/dir/file.txt"));
}

}  // namespace

namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // directory_iterator gives entries in no set order, so they are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileUtilsTest, AWriteReplacesTheWholeFileOrLeavesItAndNoTemporaryBehind) {
    const std::filesystem::path home = first.path() / "atomic";
    files.setWritablePath(home.string());
    ASSERT_TRUE(files.createDirectory(home.string()));
    const std::string path = files.getWritablePath() + "notes.txt";
    ASSERT_TRUE(files.writeStringToFile("a longer first text", path));
    // Shorter than the first text, so a leftover tail of that one would show.
    ASSERT_TRUE(files.writeStringToFile("short", path));
    EXPECT_EQ(files.getStringFromFile(path), "short");

    // A target that cannot be replaced (a folder with a file in it) fails and keeps what was there.
    const std::string folder = files.getWritablePath() + "taken";
    ASSERT_TRUE(files.createDirectory(folder));
    ASSERT_TRUE(files.writeStringToFile("inside", folder + "/kept.txt"));
    EXPECT_FALSE(files.writeStringToFile("x", folder));
    EXPECT_EQ(files.getStringFromFile(folder + "/kept.txt"), "inside");
    // A temporary file left next to either target would be a third name here.
    EXPECT_EQ(namesIn(home), (std::vector<std::string>{"notes.txt", "taken"}));
}

}  // namespace
