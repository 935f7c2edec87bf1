// Leaderboards and the device id on the desktop: kept in the data directory, answered through the
// social network's result callbacks a fixed number of frames after the request.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ParserData/ScoreModel.h"
#include "bridge/DeviceHelper.h"
#include "bridge/FBHelper.h"
#include "bridge/FBSendScoreDelegate.h"
#include "bridge/FBgetScoreDelegate.h"
#include "bridge/GameHelper.h"
#include "desktop/DeviceIdentity.h"
#include "desktop/ScoreTable.h"
#include "desktop/TestAdNetwork.h"
#include "tests/desktop/PlatformFixture.h"

namespace {

using desktop::DeviceIdentity;
using desktop::ScoreTable;

// Flattens each score to "name userId score" so that a whole answer can be compared at once. The
// separate flag tells an empty answer from none.
class ScoreList : public FBgetScoreDelegate {
public:
    void onGetScores(engine::RefVector<ScoreModel> scores) override {
        answered = true;
        for (ScoreModel* score : scores) entries.push_back(score->name + " " + score->userId + " " + std::to_string(score->score));
    }
    bool answered = false;
    std::vector<std::string> entries;
};

class SentScore : public FBSendScoreDelegate {
public:
    void onSubmitScore(int score) override { submitted = score; }
    // Stays at -1 until a confirmation arrives; a later one overwrites an earlier one.
    int submitted = -1;
};

class ScoresTest : public desktoptest::PlatformTest {
protected:
    // The trailing slash matters, because the tests append file names directly to this string.
    std::string dataDir() const { return writableDir().withSlash(); }
    // Runs one frame more than the answer delay, so that a request made just before has been
    // answered when this returns.
    void waitForAnswers() { advance(desktop::TestAdNetwork::kAnswerFrames + 1); }
};

TEST_F(ScoresTest, ASubmittedSocialScoreIsConfirmedKeptAndListedForThisDevice) {
    // The delegate is handed over by address and called frames later, so it has to stay alive
    // until the wait is over.
    SentScore sent;
    FBHelper::submitScore(300, &sent);
    FBHelper::submitScore(120, &sent);  // lower: confirmed, but the best stays
    waitForAnswers();
    // The confirmation repeats the score that was sent, 120, and not the best one, 300.
    EXPECT_EQ(sent.submitted, 120);

    ScoreList list;
    FBHelper::getScores(&list);
    EXPECT_FALSE(list.answered) << "the answer comes frames later, as from a phone";
    waitForAnswers();
    EXPECT_EQ(list.entries, std::vector<std::string>{"You " + DeviceHelper::getDeviceId() + " 300"});
    // A new table object has to read the file, so this shows that the score reached the disk and
    // not just the running platform's memory.
    EXPECT_EQ(ScoreTable(dataDir()).best(ScoreTable::kSocialBoard), 300) << "kept in the data directory";
}

// Boards are kept apart by name: weekly keeps 50 when 20 follows, and daily has no score. The log
// lines are there at once, with no frames run.
TEST_F(ScoresTest, GamesServiceBoardsKeepTheirBestAndShowItAsAToast) {
    GameHelper::submitScore(50, "weekly");
    GameHelper::submitScore(20, "weekly");
    GameHelper::showLeaderBoard("weekly");
    GameHelper::showLeaderBoard("daily");
    EXPECT_TRUE(log.contains("Desktop: Leaderboard weekly: best 50"));
    EXPECT_TRUE(log.contains("Desktop: Leaderboard daily: no score yet"));
}

TEST_F(ScoresTest, TheDeviceIdIsStableAndKeptInTheDataDirectory) {
    const std::string id = DeviceHelper::getDeviceId();
    EXPECT_TRUE(DeviceIdentity::isDeviceId(id)) << id;
    EXPECT_EQ(DeviceHelper::getDeviceId(), id);
    EXPECT_EQ(DeviceIdentity::idIn(dataDir()), id) << "a later run reads the same id";
}

// The same contents go into both the score file and the device id file, so each case tests two
// readers.
struct BadFile {
    const char* name;
    std::string contents;
};

class BadFileTest : public ScoresTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, StartsAfreshInsteadOfTrustingIt) {
    std::ofstream(dataDir() + ScoreTable::kFileName) << GetParam().contents;
    std::ofstream(dataDir() + DeviceIdentity::kFileName) << GetParam().contents;
    ScoreTable table(dataDir());
    // An unreadable table has no best score at all, which is different from a best of 0.
    EXPECT_FALSE(table.best(ScoreTable::kSocialBoard));
    table.submit(ScoreTable::kSocialBoard, 7);
    EXPECT_EQ(ScoreTable(dataDir()).best(ScoreTable::kSocialBoard), 7) << "the table is written anew";
    const std::string id = DeviceIdentity::idIn(dataDir());
    EXPECT_TRUE(DeviceIdentity::isDeviceId(id)) << id;
    EXPECT_TRUE(log.contains("holds no device id; a new one replaces it"));
    // Asking again gives the same id, so the replacement was saved and is not made up anew on each
    // call.
    EXPECT_EQ(DeviceIdentity::idIn(dataDir()), id);
}

// White space is trimmed at both ends: a final newline, spaces with CRLF, and a leading tab all
// give the bare id. Opening the file for writing truncates it, so each variant replaces the one
// before.
TEST_F(ScoresTest, AnIdWithWhiteSpaceAroundItIsKept) {
    const std::string id = "desktop-0123456789abcdef";
    for (const std::string& written : {id + "\n", "  " + id + " \r\n", "\t" + id}) {
        std::ofstream(dataDir() + DeviceIdentity::kFileName) << written;
        log.clear();
        EXPECT_EQ(DeviceIdentity::idIn(dataDir()), id);
        // An empty log means that the id was accepted as it stood, without the notice of a
        // replacement.
        EXPECT_TRUE(log.lines().empty());
    }
}

// TooBig is valid JSON with a social score, padded with 70,000 characters. It must be refused for
// its size, or the test would find a best score where it expects none.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         testing::Values(BadFile{"NotJson", "{boards"}, BadFile{"NotATable", R"({"boards": 3})"},
                                         BadFile{"TooBig", R"({"boards": {"social": 1}, "pad": ")" + std::string(70000, 'x') + R"("})"}),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
