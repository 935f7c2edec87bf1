/*
 * Runs SoundLoader's downloads against the local server, whose answers `routes` picks by path, and
 * checks both the callbacks and the file left on disk. Each test goes through `load`, which waits
 * for the outcome and returns it as one string, so result and stored path are compared together.
 * Files are named by sound id, so loads with the same id share one path.
 */
#include "loading/SoundLoader.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/loading/LoadingFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HttpExchange;
using testsupport::HttpReply;

HttpReply routes(const HttpExchange& request) {
    HttpReply reply;
    if (request.path == "/first.mp3") {
        reply.body = "first sound";
    } else if (request.path == "/second.mp3") {
        reply.body = "second";
    } else if (request.path == "/empty.mp3") {
        reply.body = "";
    } else {
        reply.status = 404;
    }
    return reply;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SoundLoaderTest : public loadingtest::LoadingTest {
protected:
    SoundLoaderTest() : LoadingTest(routes) {}

    // "saved:<path>" or "fail".
    std::string load(const std::string& path, int soundId) {
        std::vector<std::string> events;
        SoundLoader::loadSound(
            url(path), soundId, [&] { events.push_back("start"); }, [&] { events.push_back("fail"); },
            [&](const std::string& stored) { events.push_back("saved:" + stored); });
        // Start plus one outcome makes two events; the extra steps after it give a second outcome
        // time to show up before the count is checked.
        EXPECT_TRUE(stepUntil([&] { return events.size() >= 2; })) << path;
        step(3);
        EXPECT_EQ(events.size(), 2u);
        EXPECT_EQ(events.front(), "start");
        return events.back();
    }

    const std::string folder = engine::FileUtils::instance().getWritablePath() + "//  Frame";
};

TEST_F(SoundLoaderTest, SecondDownloadOfAnIdReplacesTheFirst) {
    const std::string path = folder + "/7.mp3";
    EXPECT_EQ(SoundLoader::pathFor(7), path);
    EXPECT_EQ(load("/first.mp3", 7), "saved:" + path);
    EXPECT_EQ(contents(path), "first sound");
    // "second" is 6 bytes against 11 for "first sound", so a tail left over from the longer file
    // would show in the comparison.
    EXPECT_EQ(load("/second.mp3", 7), "saved:" + path);
    EXPECT_EQ(contents(path), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

// A failed download fails once and keeps the sound stored before it.
TEST_F(SoundLoaderTest, FailuresKeepThePreviousFile) {
    const std::string path = folder + "/3.mp3";
    ASSERT_EQ(load("/first.mp3", 3), "saved:" + path);
    // One path answers 404, the other an empty body with the reply's status untouched.
    for (const char* failing : {"/missing.mp3", "/empty.mp3"}) {
        EXPECT_EQ(load(failing, 3), "fail") << failing;
        EXPECT_EQ(contents(path), "first sound") << failing;
    }
}

TEST_F(SoundLoaderTest, UnwritableFolderFails) {
    // The stream is a temporary, closed at the end of this statement, so the file is in place
    // before the load starts.
    std::ofstream(engine::FileUtils::instance().getWritablePath() + "  Frame") << "a file in the way";
    EXPECT_EQ(load("/first.mp3", 1), "fail");
}

}  // namespace
