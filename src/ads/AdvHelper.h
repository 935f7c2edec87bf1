#pragma once
#include <cstdint>
#include <string>
#include <vector>

class AdvDelegate;
class AdvGiftDelegate;

// Decides which ad network the Java side (javaclass::kAdsHelper) is asked to use for
// each full-screen, gift and native ad, falls back along the step lists, paces gift ads and keeps
// the daily gift. Static state only. Main thread only: the Java callbacks hand their results to
// the main thread before they reach any of this.
class AdvHelper {
public:
    // Everything AdvHelper keeps, by the names the ad pacing rules use.
    struct State {
        bool _IsShowAds = true;
        AdvDelegate* mFullDelegate = nullptr;
        AdvDelegate* mBannerDelegate = nullptr;
        AdvGiftDelegate* mGiftDelegate = nullptr;
        AdvDelegate* mNativeDelegate = nullptr;
        int _countShowAds = 0;
        int _totalTimesShow = 20;
        int _deltashowAds = 15000;
        std::int64_t tClickShowAds = 0;
        bool _isShowDailyGift = false;
        std::vector<int> fullSteps;
        std::vector<int> nativeSteps;
        unsigned int fullCursor = 0;
        unsigned int fullTries = 0;
        unsigned int nativeCursor = 0;
        unsigned int nativeTries = 0;
        int nativeKind = 0;
        int skipNetworkA = -1;
        int skipNetworkB = -1;
    };
    static const State& state();

    static void init();

    static void showFull(AdvDelegate* delegate, bool flag);
    static void showFullWithOutof(AdvDelegate* delegate, int a, int b);
    // 0 when the request goes ahead; -1 when today's allowance is used up; else seconds to wait.
    static int showGift(AdvGiftDelegate* delegate);
    static void showGiftWithOutof(AdvGiftDelegate* delegate, int a, int b);
    static void showBanner(int position, AdvDelegate* delegate);
    static void hideBanner();
    static bool isSHowbanner();
    static int getHeightBanner();
    static bool isGiftForShow();
    static void showNative(AdvDelegate* delegate, int kind);
    static void hideNative();
    static void enableAds(bool on);

    static void setStepShowFull(std::string steps, bool save);
    static void setStepShowNative(std::string steps, bool save);
    static void setInfoSHowGift(int total, int deltaMs);

    static void checkShowGift();
    static void minusCountShowGift();
    static int nextShowGift();
    static bool checkDailyGifr();
    static bool showDailyGift();

    static bool isNextFull(int network);
    static bool isNextGift(int network);
    static bool isNextNative(int network);

    static void loadFullForNext();
    static void loadGiftForNext();
    static void loadNativeForNext();
    static void loadFullIfNeed(int network);
    static void loadGiftIfNeed(int network);
    static void loadNativeIfNeed(int network);

    static void onShowFull(int status, int network);
    static void onShowGift(int status, int network);
    static void onShowNative(int status, int network);
    static void onShowBanner(int status, int value);

    // Called by the delegates' destructors: forgets `delegate` wherever it is registered.
    static void removeDelegate(const AdvDelegate* delegate);
    static void removeGiftDelegate(const AdvGiftDelegate* delegate);

    // The ids of a comma list ("2,0,1,3"), each read as a decimal number from its start (a piece
    // that is not a number gives 0; one beyond the int range is clamped to it).
    static std::vector<int> parseSteps(const std::string& steps);

private:
    static void _ShowFull(bool first, bool flag);
    static void _ShowGift(bool first);
    static void _ShowNative(bool first, int kind);
    // The network at the cursor of a non-empty list; moves the cursor on, wrapping at the end.
    static int nextNetwork(const std::vector<int>& steps, unsigned int& cursor);
    // The network of one attempt over `steps` (0 for an empty list). The first attempt of a request
    // resets `tries` and preloads the network after it; a fallback counts one more try.
    static int takeStep(const std::vector<int>& steps, unsigned int& cursor, unsigned int& tries, bool first,
                        void (*preloadNext)());
    static bool mayTryAnother(std::vector<int>& steps, unsigned int tries);
    static bool isSkipped(int network);
};
