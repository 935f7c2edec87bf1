/*
 * Sends social network requests to Java and brings the answers back to the delegates. A static
 * request method first puts its delegate in the slot for that kind of request and then makes the
 * Java call, so the slot is filled before an answer can come. The on... methods later find the
 * delegate there. A slot holds one delegate, is not emptied by an answer, and changes only with a
 * new request or through removeDelegate. Invited ids and the highest submitted score are also kept
 * in Settings.
 */
#include "bridge/FBHelper.h"

#include <rapidjson/document.h>

#include <set>
#include <utility>
#include <vector>

#include "ParserData/JsonParse.h"
#include "ParserData/ParserJson.h"
#include "bridge/FBDelegate.h"
#include "bridge/FBInviteFriendDelegate.h"
#include "bridge/FBLikeDelegate.h"
#include "bridge/FBSendScoreDelegate.h"
#include "bridge/FBgetScoreDelegate.h"
#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "util/StringUtil.h"

using javaclass::kFBHelper;

namespace {

// Each entry gives the Java class, the method name, its JNI signature and a label. The signature
// must match the Java method exactly, and the arguments given to callStatic must follow it:
// "(ZLjava/lang/String;)V" takes a boolean, then a string, and returns nothing.
constexpr JavaMethod kIsLogin{kFBHelper, "isLogin", "()Z", "isLogin"};
constexpr JavaMethod kLogin{kFBHelper, "login", "()V", "login"};
constexpr JavaMethod kAppInvite{kFBHelper, "appInvite", "()V", "appInvite"};
constexpr JavaMethod kGameInvite{kFBHelper, "gameInvite", "()V", "gameInvite"};
constexpr JavaMethod kGameChallenge{kFBHelper, "gameChallenge", "(Ljava/lang/String;Ljava/lang/String;I)V", "gameChallenge"};
constexpr JavaMethod kGetScores{kFBHelper, "getScores", "()V", "getScores"};
constexpr JavaMethod kSubmitScore{kFBHelper, "submitScore", "(I)V", "submitScore"};
constexpr JavaMethod kLikeFB{kFBHelper, "likeFB", "(ZLjava/lang/String;)V", "likeFB"};
constexpr JavaMethod kLogEvent{kFBHelper, "logEvent", "(Ljava/lang/String;)V", "logEvent"};
constexpr JavaMethod kLogViewContent{kFBHelper, "logViewContent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "logViewContent"};

constexpr const char* kKeyMaxScore = "maxscorep";
constexpr const char* kKeyInvited = "listidfbinvited";

// Takes the slot by reference so that the member itself is cleared. A slot that already holds
// another delegate is left alone, so destroying an old delegate does not cut off a newer one.
template <typename Delegate>
void forget(Delegate*& slot, const Delegate* delegate) {
    if (slot == delegate) slot = nullptr;
}

}  // namespace

FBHelper* FBHelper::getInstance() {
    static FBHelper* instance = new FBHelper();  // its creation reference is never given up
    return instance;
}

bool FBHelper::isLogin() { return JniCall::callStatic<bool>(kIsLogin); }

// Without a delegate no login is started, and one registered earlier stays in its slot. getScores
// treats null the same way.
void FBHelper::login(FBDelegate* delegate) {
    if (!delegate) return;
    getInstance()->_loginDelegate = delegate;
    JniCall::callStatic(kLogin);
}

// Shares its slot with gameInvite, so the later of the two requests gets the answer. A null
// delegate empties the slot, but the request still goes out.
void FBHelper::appInvite(FBInviteFriendDelegate* delegate) {
    getInstance()->_inviteDelegate = delegate;
    JniCall::callStatic(kAppInvite);
}

void FBHelper::gameInvite(FBInviteFriendDelegate* delegate) {
    getInstance()->_inviteDelegate = delegate;
    JniCall::callStatic(kGameInvite);
}

void FBHelper::gameChallenge(const std::string& a, const std::string& b, int n) { JniCall::callStatic(kGameChallenge, a, b, n); }

void FBHelper::getScores(FBgetScoreDelegate* delegate) {
    if (!delegate) return;
    getInstance()->_scoreListDelegate = delegate;
    JniCall::callStatic(kGetScores);
}

void FBHelper::submitScore(int score, FBSendScoreDelegate* delegate) {
    getInstance()->_submitScoreDelegate = delegate;
    JniCall::callStatic(kSubmitScore, score);
}

void FBHelper::likeFB(bool like, const std::string& text, FBLikeDelegate* delegate) {
    getInstance()->_likeDelegate = delegate;
    JniCall::callStatic(kLikeFB, like, text);
}

void FBHelper::logEvent(const std::string& name) { JniCall::callStatic(kLogEvent, name); }

void FBHelper::logViewContent(const std::string& a, const std::string& b, const std::string& c) {
    JniCall::callStatic(kLogViewContent, a, b, c);
}

void FBHelper::submitAchievement(const std::string& id) { engine::log("FBHelper: no achievement service for %s", id.c_str()); }

void FBHelper::onLogin(int status, const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4) {
    if (_loginDelegate) _loginDelegate->onLogin(status, s1, s2, s3, s4);
}

// The answer separates ids with '|', the stored list with ','. With "12,34" stored, the answer
// "34|56||56" gives the delegate only 56 and stores "12,34,56". When nothing is new, Settings is
// left alone and the delegate still gets an empty list. With no delegate registered the answer is
// dropped and its ids are not stored.
void FBHelper::onGameInvite(const std::string& text) {
    if (!_inviteDelegate) return;
    engine::Settings& settings = engine::Settings::instance();
    const std::string stored = settings.getStringForKey(kKeyInvited, "");
    // Whole entries of the stored "a,b,c" list, so that "12" is not taken for part of "123".
    std::set<std::string> invited;
    for (std::string& id : StringUtil::split(stored, ',')) invited.insert(std::move(id));
    std::vector<std::string> newIds;
    std::string newText;
    for (const std::string& id : StringUtil::split(text, '|')) {
        // An id named twice in one answer is new only the first time.
        if (id.empty() || !invited.insert(id).second) continue;
        newIds.push_back(id);
        newText += (newText.empty() ? "" : ",") + id;
    }
    if (!newText.empty()) settings.setStringForKey(kKeyInvited, stored.empty() ? newText : stored + "," + newText);
    _inviteDelegate->onInvite(newIds);
}

void FBHelper::onAppInvite(bool /*flag*/) {}

void FBHelper::onLikeFB(bool flag) {
    if (_likeDelegate) _likeDelegate->onLike(flag);
}

// Once a delegate is registered, every path calls it exactly once. A status other than 1, text
// that does not parse or a missing "data" array gives it an empty list, so it can stop waiting in
// each case.
void FBHelper::onGetScores(int status, const std::string& json) {
    if (!_scoreListDelegate) return;
    engine::RefVector<ScoreModel> scores;
    if (status != 1) {
        _scoreListDelegate->onGetScores(scores);
        return;
    }
    engine::log("%s", json.c_str());
    rapidjson::Document document;
    if (!parseJson(json, document)) {
        engine::log("onGetScores 0");
        _scoreListDelegate->onGetScores(scores);
        return;
    }
    engine::log("onGetScores 1");
    // The pointer leads into document, which must therefore outlive the loop below.
    const rapidjson::Value* data = ParserJson::getMember(document, "data");
    if (data && data->IsArray()) {
        for (const auto& entry : data->GetArray()) {
            // An entry that readScore answers with null is left out, and the rest of the list is
            // still delivered.
            if (ScoreModel* model = ParserJson::readScore(entry)) scores.pushBack(model);
        }
    }
    _scoreListDelegate->onGetScores(scores);
}

// The stored maximum only grows, with or without a delegate: after 40, a 30 changes nothing and a
// 55 replaces it. The delegate is told the submitted score, not the maximum. With nothing stored,
// a score of 0 or less is not written.
void FBHelper::onSubmitScore(int score) {
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getIntegerForKey(kKeyMaxScore, 0) < score) settings.setIntegerForKey(kKeyMaxScore, score);
    if (_submitScoreDelegate) _submitScoreDelegate->onSubmitScore(score);
}

void FBHelper::removeDelegate(const FBDelegate* delegate) { forget(_loginDelegate, delegate); }
void FBHelper::removeDelegate(const FBInviteFriendDelegate* delegate) { forget(_inviteDelegate, delegate); }
void FBHelper::removeDelegate(const FBgetScoreDelegate* delegate) { forget(_scoreListDelegate, delegate); }
void FBHelper::removeDelegate(const FBSendScoreDelegate* delegate) { forget(_submitScoreDelegate, delegate); }
void FBHelper::removeDelegate(const FBLikeDelegate* delegate) { forget(_likeDelegate, delegate); }
