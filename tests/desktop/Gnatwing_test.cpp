// Runs the built gnatwing program the way a person or a script does.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace {

#ifdef GW_GNATWING_EXE

// The exit status of gnatwing with `arguments` (paths here are our own temporary ones); its error
// output goes to `errorsTo`.
int runGnatwing(const std::string& arguments, const std::string& errorsTo = "/dev/null") {
    // The program path and the error file are quoted here, but the arguments go to the shell as
    // they are, so callers put single quotes round their own paths. Standard output is dropped.
    const std::string command = std::string("'") + GW_GNATWING_EXE + "' " + arguments + " >/dev/null 2>'" + errorsTo + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code, so it has to be unpacked. WEXITSTATUS
    // only means something after a normal exit; otherwise the answer is -1, which no real exit
    // code equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file as raw bytes. A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Gnatwing, HeadlessRunWritesReportAndScreenshotOfTheFrameSize) {
    testsupport::TempDir dir;
    const auto report = dir.path() / "r.json", shot = dir.path() / "shot.png";
    // An ASSERT, because the files read below exist only if the run succeeded. The data directory
    // lies inside the temporary one, so runs do not share stored state.
    ASSERT_EQ(runGnatwing("--headless --frames 30 --seed 7 --data-dir '" + (dir.path() / "data").string() +
                          "' --report '" + report.string() + "' --screenshot '5:" + shot.string() + "'"),
              0);

    std::stringstream text;
    // A missing report puts nothing into the stream, and the empty text then fails the parse check
    // below.
    text << std::ifstream(report).rdbuf();
    rapidjson::Document doc;
    // Parse copies the strings it keeps, so the document outlives the temporary text it was read
    // from.
    ASSERT_FALSE(doc.Parse(text.str().c_str()).HasParseError()) << text.str();
    EXPECT_EQ(doc["frames"].GetUint64(), 30u);
    EXPECT_EQ(doc["seed"].GetUint64(), 7u);
    EXPECT_TRUE(doc["screen"].IsString());
    EXPECT_TRUE(doc["screens"].IsArray());
    // Timings differ from run to run, so only their order can be checked.
    EXPECT_GE(doc["frame_ms"]["max"].GetDouble(), doc["frame_ms"]["median"].GetDouble());

    const std::vector<std::uint8_t> png = readBytes(shot);
    const auto image = engine::Image::decode(png.data(), png.size());
    ASSERT_TRUE(image);
    // The report's "frame" holds width, then height, in the same pixels as the screenshot.
    EXPECT_EQ(image->getWidth(), doc["frame"][0].GetInt());
    EXPECT_EQ(image->getHeight(), doc["frame"][1].GetInt());
}

TEST(Gnatwing, WindowFlagSetsTheFrameSize) {
    testsupport::TempDir dir;
    const auto shot = dir.path() / "small.png";
    // The screenshot is taken on frame 3 of 3, so the last frame still counts.
    ASSERT_EQ(runGnatwing("--headless --frames 3 --window 360x500 --data-dir '" + (dir.path() / "data").string() +
                          "' --screenshot '3:" + shot.string() + "'"),
              0);
    const std::vector<std::uint8_t> png = readBytes(shot);
    const auto image = engine::Image::decode(png.data(), png.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 360);
    EXPECT_EQ(image->getHeight(), 500);
}

TEST(Gnatwing, BadFlagsGiveUsageAndExitCodeTwo) {
    // Exit code 2 is for a command line that was refused; asking for help is a success and gives
    // 0.
    EXPECT_EQ(runGnatwing("--frames zero"), 2);
    EXPECT_EQ(runGnatwing("--no-such-flag"), 2);
    EXPECT_EQ(runGnatwing("--help"), 0);
}

TEST(Gnatwing, AScreenshotThatCannotBeWrittenFailsTheRun) {
    testsupport::TempDir dir;
    // The folder "none" is never created, so the picture has nowhere to go. The command line
    // itself is valid, hence 1 and not 2.
    EXPECT_EQ(runGnatwing("--headless --frames 3 --data-dir '" + (dir.path() / "data").string() +
                          "' --screenshot '2:" + (dir.path() / "none" / "x.png").string() + "'"),
              1);
}

TEST(Gnatwing, AnAssetsFolderThatIsMissingOrHoldsNoFileFailsAtStart) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "empty");
    // Nested folders without a single file: finding a directory that is not empty is not enough to
    // accept it as assets.
    std::filesystem::create_directories(dir.path() / "hollow" / "common" / "fonts");
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "gnatwing: no assets directory"},
        {"empty", "holds no asset files"},
        {"hollow", "holds no asset files"},
    };
    // Each round's shell redirection empties errors.txt first, so a message from the previous
    // folder cannot satisfy this one.
    for (const auto& [folder, message] : cases) {
        const std::string errors = (dir.path() / "errors.txt").string();
        EXPECT_EQ(runGnatwing("--headless --frames 3 --data-dir '" + (dir.path() / "data").string() + "' --assets '" +
                                  (dir.path() / folder).string() + "'",
                              errors),
                  1)
            << folder;
        std::ifstream in(errors);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(text.find(message), std::string::npos) << folder << ": " << text;
    }
}

#endif

}  // namespace
