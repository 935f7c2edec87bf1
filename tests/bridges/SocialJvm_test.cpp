/*
 * Drives FBHelper against the Java side and checks both directions: the requests recorded there,
 * and the answers that reach a delegate or the settings. One recorder implements all five delegate
 * interfaces and is passed to whichever request a test makes. The request comes first because it
 * registers the delegate; then Java fires the answer, settle runs it on this thread, and the
 * recorder is compared. Invited ids and the best score also outlast the answer in the settings,
 * under different rules: ids need a delegate to be stored, the score does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bridge/FBDelegate.h"
#include "bridge/FBHelper.h"
#include "bridge/FBInviteFriendDelegate.h"
#include "bridge/FBLikeDelegate.h"
#include "bridge/FBSendScoreDelegate.h"
#include "bridge/FBgetScoreDelegate.h"
#include "bridge/JavaClasses.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/bridges/BridgeTest.h"

using javaclass::kFBHelper;

namespace bridgetest {
namespace {

using Calls = std::vector<std::string>;

// A plain copy of the compared fields of a ScoreModel, with equality so that whole lists can be
// compared in one expectation.
struct ScoreEntry {
    std::string userId;
    std::string name;
    int score;
    bool operator==(const ScoreEntry&) const = default;
    // googletest finds this through argument-dependent lookup and uses it to print entries
    // readably when a comparison fails.
    friend void PrintTo(const ScoreEntry& e, std::ostream* os) { *os << e.userId << "/" << e.name << "/" << e.score; }
};

// Records every social network result it receives.
class SocialRecorder final : public FBDelegate,
                       public FBInviteFriendDelegate,
                       public FBgetScoreDelegate,
                       public FBSendScoreDelegate,
                       public FBLikeDelegate {
public:
    // Packs the login into one string: status, colon, then the four texts with bars between them.
    // An empty last text therefore shows as a trailing bar.
    void onLogin(int status, std::string s1, std::string s2, std::string s3, std::string s4) override {
        logins.push_back(std::to_string(status) + ":" + s1 + "|" + s2 + "|" + s3 + "|" + s4);
    }
    void onInvite(std::vector<std::string> newIds) override { invites.push_back(std::move(newIds)); }
    // Copies the fields out during the call, so later comparisons do not depend on how long the
    // models live.
    void onGetScores(engine::RefVector<ScoreModel> scores) override {
        std::vector<ScoreEntry> list;
        for (ScoreModel* model : scores) list.push_back({model->userId, model->name, model->score});
        scoreLists.push_back(std::move(list));
    }
    void onSubmitScore(int score) override { submitted.push_back(score); }
    void onLike(bool liked) override { likes.push_back(liked); }

    std::vector<std::string> logins;
    std::vector<std::vector<std::string>> invites;
    std::vector<std::vector<ScoreEntry>> scoreLists;
    std::vector<int> submitted;
    std::vector<bool> likes;
};

class SocialJvm : public BridgeJvmTest {
protected:
    // Releases what the test left in the autorelease pool before the base fixture is torn down, so
    // nothing pooled is carried into the next test.
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        BridgeJvmTest::TearDown();
    }
    // The ids travel as one text separated by bars, and a bar may also follow the last id.
    static void fireInvite(const std::string& ids) { java(kFBHelper, "fireGameinvite", "(Ljava/lang/String;)V", ids); }

    // Being a member, it lives through the test body and TearDown, and is destroyed before the
    // settings scope of the base class.
    SocialRecorder recorder;
};

// The bar at the end of the first answer must not produce an empty id. In the second answer 22 is
// already stored, so the delegate hears of 33 alone, while the settings keep the whole list joined
// by commas. One request serves both answers, so the delegate stays registered after the first.
TEST_F(SocialJvm, InvitedFriendsAreStoredOnceEach) {
    FBHelper::gameInvite(&recorder);
    fireInvite("11|22|");
    settle();
    fireInvite("22|33");
    settle();
    EXPECT_EQ(recorder.invites, (std::vector<std::vector<std::string>>{{"11", "22"}, {"33"}}));
    EXPECT_EQ(scope.settings().getStringForKey("listidfbinvited", ""), "11,22,33");
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.gameInvite()"}));
    EXPECT_EQ(log.count("FaceBookCallback: onGameinvite"), 2u);
}

TEST_F(SocialJvm, IdsAreWholeEntriesTakenOncePerAnswerAndNothingIsStoredWithoutADelegate) {
    // 12 is part of the text 123 but not an entry of the list, so a plain substring search would
    // wrongly treat it as already invited.
    scope.settings().setStringForKey("listidfbinvited", "123");
    FBHelper::appInvite(&recorder);
    fireInvite("12|12|");
    settle();
    fireInvite("123|12");
    settle();
    // The repeated 12 is delivered once. In the second answer both ids are known, and the delegate
    // is still called, with an empty list.
    EXPECT_EQ(recorder.invites, (std::vector<std::vector<std::string>>{{"12"}, {}}));
    EXPECT_EQ(scope.settings().getStringForKey("listidfbinvited", ""), "123,12");

    // Without a delegate the request is still sent, as the second appInvite entry below shows, but
    // the answer's id 77 is not stored.
    FBHelper::appInvite(nullptr);
    fireInvite("77");
    settle();
    EXPECT_EQ(scope.settings().getStringForKey("listidfbinvited", ""), "123,12");
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.appInvite()", "FBHelper.appInvite()"}));
}

// One answer to getScores and what must come of it. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits and underscores.
struct ScoreCase {
    const char* name;
    int status;
    const char* json;
    std::vector<ScoreEntry> expected;
    const char* logLine;  // the parse verdict logged, or null when the JSON is not read
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

// SocialJvm is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScoreListJvm : public SocialJvm, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreListJvm, JsonBecomesTheDelegatesList) {
    const ScoreCase& c = GetParam();
    FBHelper::getScores(&recorder);
    java(kFBHelper, "fireGetScores", "(ILjava/lang/String;)V", c.status, c.json);
    settle();
    // The delegate is called exactly once in every case, including malformed JSON and a failed
    // status, so a caller waiting for the list is not left hanging. The assertion also guards the
    // index below.
    ASSERT_EQ(recorder.scoreLists.size(), 1u);
    EXPECT_EQ(recorder.scoreLists[0], c.expected);
    EXPECT_TRUE(log.contains("FaceBookCallback: _onGetLeaderboard"));
    if (c.logLine) {
        EXPECT_TRUE(log.contains(c.logLine));
    } else {
        // With a status other than 1 the text is not parsed, so neither verdict may appear, even
        // though this case's JSON is well formed.
        EXPECT_FALSE(log.contains("onGetScores 0") || log.contains("onGetScores 1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ScoreListJvm,
    testing::Values(
        ScoreCase{"good", 1,
                  R"({"data":[{"score":120,"user":{"name":"Ng\u1ecdc","id":"7"}},{"score":5,"user":{"name":"Bo","id":"9"}}]})",
                  {{"7", "Ng\xE1\xBB\x8D" "c", 120}, {"9", "Bo", 5}}, "onGetScores 1"},
        ScoreCase{"empty_data", 1, R"({"data":[]})", {}, "onGetScores 1"},
        ScoreCase{"null_data", 1, R"({"data":null})", {}, "onGetScores 1"},
        ScoreCase{"no_data", 1, R"([1,2])", {}, "onGetScores 1"},
        ScoreCase{"null_name", 1, R"({"data":[{"score":3,"user":{"name":null,"id":"4"}}]})", {{"4", "", 3}}, "onGetScores 1"},
        ScoreCase{"entry_without_user_skipped", 1, R"({"data":[{"score":3},{"score":"x","user":{"id":"5"}}]})", {{"5", "", 0}},
                  "onGetScores 1"},
        ScoreCase{"malformed", 1, R"({"data":[{"score":)", {}, "onGetScores 0"},
        ScoreCase{"status_not_1", 0, R"({"data":[{"score":1,"user":{"name":"a","id":"b"}}]})", {}, nullptr}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Both requests exist only for their answer, so with no delegate nothing is sent to Java.
TEST_F(SocialJvm, ScoreRequestsWithoutADelegateAreNotSent) {
    FBHelper::getScores(nullptr);
    FBHelper::login(nullptr);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SocialJvm, SubmittedScoreRaisesTheBestSocialScoreOnly) {
    FBHelper::submitScore(50, &recorder);
    // Set after the request and before the answer, because the comparison with the best score
    // happens when the answer arrives: 50 leaves 80 alone but replaces 40. The delegate is told 50
    // both times, whether or not the best score changed.
    scope.settings().setIntegerForKey("maxscorep", 80);
    java(kFBHelper, "fireSubmitScore", "(I)V", 50);
    settle();
    EXPECT_EQ(scope.settings().getIntegerForKey("maxscorep", 0), 80);
    scope.settings().setIntegerForKey("maxscorep", 40);
    java(kFBHelper, "fireSubmitScore", "(I)V", 50);
    settle();
    EXPECT_EQ(scope.settings().getIntegerForKey("maxscorep", 0), 50);
    EXPECT_EQ(recorder.submitted, (std::vector<int>{50, 50}));
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.submitScore(50)"}));
    EXPECT_EQ(log.count("FaceBookCallback: _onSubmitScore"), 2u);
}

// Several callbacks are queued and run by a single settle, and each result must still reach its
// own delegate method.
TEST_F(SocialJvm, LoginAndLikeResultsReachTheirDelegates) {
    FBHelper::login(&recorder);
    FBHelper::likeFB(true, "page \xF0\x9F\x98\x80", &recorder);
    java(kFBHelper, "fireLogin", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", 1, "id", "token",
         "Tr\xE1\xBA\xA7n", "");
    java(kFBHelper, "fireLike", "(Z)V", true);
    // The recorder has no method for this callback or the next one, so their log lines are what
    // shows that they arrived.
    java(kFBHelper, "fireAppinvite", "(Z)V", true);
    java(kFBHelper, "fireGameChallenge", "(Ljava/lang/String;)V", "c");
    settle();
    EXPECT_EQ(recorder.logins, (std::vector<std::string>{"1:id|token|Tr\xE1\xBA\xA7n|"}));
    EXPECT_EQ(recorder.likes, (std::vector<bool>{true}));
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.login()", "FBHelper.likeFB(true,\"page \xF0\x9F\x98\x80\")"}));
    for (const char* line : {"FaceBookCallback: _onLoginFb", "FaceBookCallback: onLikeFB", "FaceBookCallback: onAppinvite",
                             "FaceBookCallback: onGameChallenge"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

// Java's answer is set as the text true and must come back as a boolean; the requests after it
// take no delegate.
TEST_F(SocialJvm, OtherRequestsPassTheirArguments) {
    setAnswer("FBHelper.isLogin", "true");
    EXPECT_TRUE(FBHelper::isLogin());
    FBHelper::gameChallenge("a", "b", 3);
    FBHelper::logEvent("Click_dailyGift OK");
    FBHelper::logViewContent("x", "y", "z");
    EXPECT_EQ(takeCalls(), (Calls{"FBHelper.isLogin()", "FBHelper.gameChallenge(\"a\",\"b\",3)", "FBHelper.logEvent(\"Click_dailyGift OK\")",
                                  "FBHelper.logViewContent(\"x\",\"y\",\"z\")"}));
}

// The same object is registered for five kinds of answer, so its destruction has to clear all five
// registrations, not just one.
TEST_F(SocialJvm, DestroyedDelegatesReceiveNothing) {
    auto doomed = std::make_unique<SocialRecorder>();
    FBHelper::login(doomed.get());
    FBHelper::gameInvite(doomed.get());
    FBHelper::getScores(doomed.get());
    FBHelper::submitScore(1, doomed.get());
    FBHelper::likeFB(false, "", doomed.get());
    java(kFBHelper, "fireLogin", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", 1, "a", "b", "c", "d");
    fireInvite("5");
    java(kFBHelper, "fireGetScores", "(ILjava/lang/String;)V", 1, "{\"data\":[]}");
    // The answer carries 9 although 1 was submitted, so the stored best score is seen to come from
    // the callback.
    java(kFBHelper, "fireSubmitScore", "(I)V", 9);
    java(kFBHelper, "fireLike", "(Z)V", true);
    // Destroyed after the callbacks were fired and before settle runs their work, which is when a
    // stale pointer would be used.
    doomed.reset();
    settle();  // ASan reports any call into the destroyed delegate
    EXPECT_EQ(scope.settings().getStringForKey("listidfbinvited", ""), "") << "no invitation delegate, nothing stored";
    EXPECT_EQ(scope.settings().getIntegerForKey("maxscorep", 0), 9) << "the best score is raised all the same";
}

}  // namespace
}  // namespace bridgetest
