#pragma once
#include <string>

#include "engine/base/Ref.h"

class FBDelegate;
class FBInviteFriendDelegate;
class FBgetScoreDelegate;
class FBSendScoreDelegate;
class FBLikeDelegate;

// The native end of the social network (javaclass::kFBHelper): requests go out as
// static Java calls, each result comes back through an exported callback and reaches the
// delegate that asked. One instance, made on first use and never released. Main thread only.
class FBHelper : public engine::Ref {
public:
    static FBHelper* getInstance();

    static bool isLogin();
    static void login(FBDelegate* delegate);
    static void appInvite(FBInviteFriendDelegate* delegate);
    static void gameInvite(FBInviteFriendDelegate* delegate);
    static void gameChallenge(const std::string& a, const std::string& b, int n);
    static void getScores(FBgetScoreDelegate* delegate);
    static void submitScore(int score, FBSendScoreDelegate* delegate);
    static void likeFB(bool like, const std::string& text, FBLikeDelegate* delegate);
    static void logEvent(const std::string& name);
    static void logViewContent(const std::string& a, const std::string& b, const std::string& c);
    // No achievement method exists on the Java side: the id is only logged.
    static void submitAchievement(const std::string& id);

    // Results, on the main thread.
    void onLogin(int status, const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4);
    void onGameInvite(const std::string& text);
    void onAppInvite(bool flag);
    void onLikeFB(bool flag);
    void onGetScores(int status, const std::string& json);
    void onSubmitScore(int score);

    // Called by the delegates' destructors.
    void removeDelegate(const FBDelegate* delegate);
    void removeDelegate(const FBInviteFriendDelegate* delegate);
    void removeDelegate(const FBgetScoreDelegate* delegate);
    void removeDelegate(const FBSendScoreDelegate* delegate);
    void removeDelegate(const FBLikeDelegate* delegate);

private:
    FBHelper() = default;

    FBLikeDelegate* _likeDelegate = nullptr;
    FBgetScoreDelegate* _scoreListDelegate = nullptr;
    FBDelegate* _loginDelegate = nullptr;
    FBSendScoreDelegate* _submitScoreDelegate = nullptr;
    FBInviteFriendDelegate* _inviteDelegate = nullptr;
};
