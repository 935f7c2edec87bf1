#pragma once
#include <string>

// Games services, web, store, rating, sharing, phone and install checks of the Java side
// (javaclass::kGameHelper, and javaclass::kGGHelper for the leaderboard).
class GameHelper {
public:
    static void openWeb(const std::string& url);
    static void gotoStore(const std::string& id);
    static void rate();
    static void callPhone(const std::string& number);
    // The Java method takes no arguments; both strings are accepted and not passed on.
    static void shareApp(const std::string& text, const std::string& title);
    static void shareImg(const std::string& a, const std::string& b);
    static void submitScore(int score, const std::string& board);
    static void showLeaderBoard(const std::string& board);
    static bool checkInstallStep1(const std::string& text);
    static bool checkInstallStep2(const std::string& text);
    static void reSizeImg(const unsigned char* bytes, int length, const std::string& path, int i1, int i2);
    static void reSizeImg(const std::string& path, int i1, int i2);

    // The network state reported by the Java side; this game does nothing with it.
    static void onChangeNetwork(int state);
};
