// The built gnatwing program played by its pilot, headless, the way a script runs it: runs end and
// start again, the best score survives the process, a seed repeats a session exactly, and a
// recording replays it. Figures are compared between processes, never against fixed numbers, except
// for the seeds chosen to show a best score that is beaten and one that is not.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/GnatwingRun.h"
#include "tests/support/TempDir.h"

namespace {

#ifdef GW_GNATWING_EXE

namespace fs = std::filesystem;

// One gnatwing process, with the pilot's log lines read from its output.
class Gnatwing : public testsupport::GnatwingRun {
public:
    using GnatwingRun::GnatwingRun;

    // The highest level on which a finished run ended, from the pilot's log lines.
    int highestEndLevel() const {
        static const std::regex line("Autopilot: run [0-9]+ ended on level ([0-9]+)");
        const std::string text = output();
        int highest = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
            highest = std::max(highest, std::stoi((*it)[1].str()));
        }
        return highest;
    }
};

using testsupport::readText;

std::string dataDir(const fs::path& path) { return testsupport::dataDirFlag(path); }

std::int64_t field(const rapidjson::Document& doc, const char* name) { return doc[name].GetInt64(); }

// Pilot sessions that end one run and go on to the next: seed 21's first run ends early (level 2,
// before frame 4330) with a low score, seed 11's later (level 4, before frame 5160) with a higher one.
constexpr const char* kShortSession = " --autoplay --seed 21 --frames 4700";
constexpr const char* kLongerSession = " --autoplay --seed 11 --frames 5700";

TEST(Autoplay, FinishesRunsAndReachesTheFirstBossInTwentyThousandFrames) {
    testsupport::TempDir dir;
    Gnatwing gnatwing(dir.path(), "long");
    ASSERT_EQ(gnatwing.run("--autoplay --seed 1 --frames 20000" + dataDir(dir.path() / "data")), 0) << gnatwing.output();
    const rapidjson::Document report = gnatwing.figures();
    EXPECT_EQ(report["frames"].GetUint64(), 20000u);
    EXPECT_GE(field(report, "runs"), 1);
    EXPECT_GE(field(report, "level"), 1);
    EXPECT_LE(field(report, "health"), 200);
    EXPECT_GT(field(report, "best"), 0);
    const std::string state = report["state"].GetString();
    EXPECT_TRUE(state == "menu" || state == "start" || state == "playing" || state == "game over") << state;
    EXPECT_GE(gnatwing.highestEndLevel(), 5) << gnatwing.output();
}

TEST(Autoplay, TheSameSeedAndFlagsGiveTheSameFigures) {
    testsupport::TempDir dir;
    Gnatwing first(dir.path(), "first"), second(dir.path(), "second");
    ASSERT_EQ(first.run(kLongerSession + dataDir(dir.path() / "one")), 0) << first.output();
    ASSERT_EQ(second.run(kLongerSession + dataDir(dir.path() / "two")), 0) << second.output();
    const rapidjson::Document a = first.figures(), b = second.figures();
    EXPECT_EQ(field(a, "runs"), 1);
    EXPECT_EQ(a["ads"]["interstitials_shown"].GetInt(), 1) << "the run's end shows one, so the ad figures are compared too";
    EXPECT_TRUE(a == b) << readText(dir.path() / "first.json") << readText(dir.path() / "second.json");
}

TEST(Autoplay, TheBestScoreIsRaisedAndKeptAcrossProcessesSharingTheDataDirectory) {
    testsupport::TempDir dir;
    const std::string data = dataDir(dir.path() / "data");
    Gnatwing low(dir.path(), "low"), high(dir.path(), "high"), lowAgain(dir.path(), "low-again");

    ASSERT_EQ(low.run(kShortSession + data), 0) << low.output();
    const std::int64_t firstBest = field(low.figures(), "best");
    EXPECT_EQ(field(low.figures(), "runs"), 1);
    EXPECT_GT(firstBest, 0);

    ASSERT_EQ(high.run(kLongerSession + data), 0) << high.output();
    const std::int64_t raised = field(high.figures(), "best");
    EXPECT_GT(raised, firstBest) << "seed 11's first run should beat seed 21's; pick other seeds if the game changed";

    // The same low run again does not lower it, and the new process starts from it.
    ASSERT_EQ(lowAgain.run(kShortSession + data), 0) << lowAgain.output();
    EXPECT_EQ(field(lowAgain.figures(), "best"), raised);
}

TEST(Autoplay, ARecordedSessionReplaysToTheSameFigures) {
    testsupport::TempDir dir;
    const fs::path recording = dir.path() / "input.txt";
    Gnatwing recorded(dir.path(), "recorded"), replayed(dir.path(), "replayed");
    ASSERT_EQ(recorded.run(kShortSession + dataDir(dir.path() / "one") + " --record '" + recording.string() + "'"), 0)
        << recorded.output();
    // No --frames: the replay runs as long as the recording.
    ASSERT_EQ(replayed.run(dataDir(dir.path() / "two") + " --replay '" + recording.string() + "'"), 0) << replayed.output();

    const rapidjson::Document a = recorded.figures(), b = replayed.figures();
    EXPECT_EQ(field(a, "runs"), 1);
    EXPECT_EQ(b["seed"].GetUint64(), 21u);
    EXPECT_TRUE(a == b) << readText(dir.path() / "recorded.json") << readText(dir.path() / "replayed.json");
    const std::string text = readText(recording);
    EXPECT_EQ(text.rfind("gnatwing-input 1\nseed 21\n", 0), 0u);
    EXPECT_NE(text.find("\nend 4700\n"), std::string::npos);
}

TEST(Autoplay, AReplayOfABadFileStopsWithTheReasonAndExitCodeTwo) {
    testsupport::TempDir dir;
    const fs::path bad = dir.path() / "bad-input.txt";
    std::ofstream(bad) << "gnatwing-input 1\nseed 7\n12 touch began 0 360\n";
    Gnatwing gnatwing(dir.path(), "replay");
    EXPECT_EQ(gnatwing.run(dataDir(dir.path() / "data") + " --replay '" + bad.string() + "'"), 2);
    EXPECT_NE(gnatwing.output().find("line 3: expected 'F touch PHASE ID X Y'"), std::string::npos) << gnatwing.output();
    EXPECT_EQ(gnatwing.run(" --replay '" + (dir.path() / "none.txt").string() + "'"), 2);
    EXPECT_NE(gnatwing.output().find("no such file"), std::string::npos) << gnatwing.output();
}

#endif

}  // namespace
