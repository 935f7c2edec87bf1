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
    files.addSearchPath(second.path().string(), true);
    EXPECT_EQ(files.getStringFromFile("img/both.png"), "second");
}

TEST_F(FileUtilsTest, MissingFilesAndDirectoriesReadAsEmpty) {
    EXPECT_FALSE(files.isFileExist("img/none.png"));
    EXPECT_FALSE(files.isFileExist(""));
    EXPECT_FALSE(files.isFileExist("img")) << "a directory is not a file";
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

    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    const std::string path = folder + "/data.bin";
    ASSERT_TRUE(files.writeDataToFile(bytes, path));
    EXPECT_EQ(files.getDataFromFile(path), bytes);
    EXPECT_TRUE(files.isFileExist(path));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.isFileExist(path));
    EXPECT_FALSE(files.removeFile(path));
    EXPECT_FALSE(files.writeStringToFile("x", files.getWritablePath() + "no/such/dir/file.txt"));
}

// A whole write replaces the file in one step and leaves nothing beside it; a failed one keeps
// what was there.
TEST_F(FileUtilsTest, WholeWritesReplaceTheFileOrLeaveIt) {
    const fs::path folder = first.path() / "whole";
    fs::create_directories(folder / "busy" / "inside");
    const std::string path = (folder / "picture.png").string();
    ASSERT_TRUE(files.writeDataToFileWhole({1, 2, 3}, path));
    ASSERT_TRUE(files.writeDataToFileWhole({4, 5}, path));
    EXPECT_EQ(files.getDataFromFile(path), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::others_read);

    EXPECT_FALSE(files.writeDataToFileWhole({6}, (folder / "busy").string())) << "a folder is in the way";
    EXPECT_FALSE(files.writeDataToFileWhole({6}, (folder / "missing" / "x.png").string()));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"busy", "picture.png"})) << "no temporary file is left";
}

}  // namespace
