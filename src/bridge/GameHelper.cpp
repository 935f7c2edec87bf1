/*
 * Turns each request into one static Java call described by a constant in the table below, and
 * keeps no state. The calls that answer void give the caller no result, so only the two install
 * checks report something back. Leaderboard calls go to kGGHelper, the others to kGameHelper.
 */
#include "bridge/GameHelper.h"

#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"

using javaclass::kGGHelper;
using javaclass::kGameHelper;

namespace {

// The second string is the Java method's name and must match it; the last is only a label and may
// differ, as "linkToStore" does for rate.
constexpr JavaMethod kOpenWeb{kGameHelper, "openWeb", "(Ljava/lang/String;)V", "openWeb"};
constexpr JavaMethod kGotoStore{kGameHelper, "gotoStore", "(Ljava/lang/String;)V", "gotoStore"};
constexpr JavaMethod kRate{kGameHelper, "rate", "()V", "linkToStore"};
constexpr JavaMethod kCallPhone{kGameHelper, "callPhone", "(Ljava/lang/String;)V", "callPhone"};
constexpr JavaMethod kShareApp{kGameHelper, "shareApp", "()V", "share"};
constexpr JavaMethod kShareImg{kGameHelper, "shareImg", "(Ljava/lang/String;Ljava/lang/String;)V", "shareImg"};
constexpr JavaMethod kSubmitScore{kGGHelper, "submitScore", "(ILjava/lang/String;)V", "submitScoreGG"};
constexpr JavaMethod kShowLeaderBoard{kGGHelper, "showLeaderBoard", "(Ljava/lang/String;)V", "showLeaderBoard"};
constexpr JavaMethod kCheckInstallStep1{kGameHelper, "checkInstallStep1", "(Ljava/lang/String;)Z", "checkInstallStep1"};
constexpr JavaMethod kCheckInstallStep2{kGameHelper, "checkInstallStep2", "(Ljava/lang/String;)Z", "checkInstallStep2"};
// Both image resizes report a missing method under the label "checkInstallStep2".
constexpr JavaMethod kReSizeImgBytes{kGameHelper, "reSizeImg", "([BILjava/lang/String;II)V", "checkInstallStep2"};
// Both resizes call a Java method named reSizeImg, so the signature alone picks the overload: this
// one starts with a string, the other with a byte array ("[B") and an int.
constexpr JavaMethod kReSizeImgPath{kGameHelper, "reSizeImg", "(Ljava/lang/String;II)V", "checkInstallStep2"};

}  // namespace

void GameHelper::openWeb(const std::string& url) { JniCall::callStatic(kOpenWeb, url); }

void GameHelper::gotoStore(const std::string& id) { JniCall::callStatic(kGotoStore, id); }

void GameHelper::rate() { JniCall::callStatic(kRate); }

void GameHelper::callPhone(const std::string& number) { JniCall::callStatic(kCallPhone, number); }

void GameHelper::shareApp(const std::string& /*text*/, const std::string& /*title*/) { JniCall::callStatic(kShareApp); }

void GameHelper::shareImg(const std::string& a, const std::string& b) { JniCall::callStatic(kShareImg, a, b); }

// The score goes before the board, as "(ILjava/lang/String;)V" demands.
void GameHelper::submitScore(int score, const std::string& board) { JniCall::callStatic(kSubmitScore, score, board); }

void GameHelper::showLeaderBoard(const std::string& board) { JniCall::callStatic(kShowLeaderBoard, board); }

bool GameHelper::checkInstallStep1(const std::string& text) { return JniCall::callStatic<bool>(kCheckInstallStep1, text); }

bool GameHelper::checkInstallStep2(const std::string& text) { return JniCall::callStatic<bool>(kCheckInstallStep2, text); }

// The length is used twice: it sizes the Java array, and it is passed again as the method's own
// int argument. bytes must hold at least that many elements.
void GameHelper::reSizeImg(const unsigned char* bytes, int length, const std::string& path, int i1, int i2) {
    JniCall::callStatic(kReSizeImgBytes, JavaByteArray{bytes, length}, length, path, i1, i2);
}

void GameHelper::reSizeImg(const std::string& path, int i1, int i2) { JniCall::callStatic(kReSizeImgPath, path, i1, i2); }

void GameHelper::onChangeNetwork(int /*state*/) {}
