/*
 * Chooses the ad network for full-screen, gift and native requests, asks the Java side for it and
 * moves along a step list when a result reports failure. A request resets the try count and takes
 * the network at the cursor; the result arrives in onShowFull, onShowGift or onShowNative, which
 * takes another step or tells the registered delegate. Full-screen and gift ads share one list,
 * cursor, try count and pair of skipped networks, while native ads have their own list. init fills
 * the lists and the gift count, so it belongs before the first request.
 */
#include "ads/AdvHelper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ads/AdvClock.h"
#include "ads/AdvDate.h"
#include "ads/AdvDelegate.h"
#include "ads/AdvGiftDelegate.h"
#include "ads/FIRHelper.h"
#include "bridge/FBHelper.h"
#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"
#include "engine/platform/Settings.h"
#include "util/StringUtil.h"

using javaclass::kAdsHelper;

namespace {

// The third field is the JNI signature: (IZ)V takes an int and a boolean and returns nothing. It
// has to match the Java method, and the arguments given to callStatic have to match it.
constexpr JavaMethod kShowAdFull{kAdsHelper, "showAdFull", "(IZ)V", "showAdFull"};
constexpr JavaMethod kShowGift{kAdsHelper, "showGift", "(I)V", "showGift"};
constexpr JavaMethod kShowNative{kAdsHelper, "showNative", "(II)V", "showNative"};
constexpr JavaMethod kLoadFullIfNeed{kAdsHelper, "loadFullIfNeed", "(I)V", "loadFullIfNeed"};
constexpr JavaMethod kLoadGiftIfNeed{kAdsHelper, "loadGiftIfNeed", "(I)V", "loadGiftIfNeed"};
constexpr JavaMethod kLoadNativeIfNeed{kAdsHelper, "loadNativeIfNeed", "(I)V", "loadNativeIfNeed"};
constexpr JavaMethod kIsGiftForShow{kAdsHelper, "isGiftForShow", "()Z", "isGiftForShow"};
constexpr JavaMethod kShowBanner{kAdsHelper, "showBanner", "(I)V", "showBanner"};
constexpr JavaMethod kHideBanner{kAdsHelper, "hideBanner", "()V", "hideBanner"};
// The unusual capitals belong to the Java method's name, which JNI looks up by exact spelling.
constexpr JavaMethod kIsShowBanner{kAdsHelper, "isSHowbanner", "()Z", "isSHowbanner"};
constexpr JavaMethod kGetHeightBanner{kAdsHelper, "getHeightBanner", "()I", "getHeightBanner"};
constexpr JavaMethod kHideNative{kAdsHelper, "hideNative", "()V", "hideNative"};

// These keys name values already stored on devices; renaming one would lose its value and bring
// back the default.
constexpr const char* kKeyFullSteps = "idxShowFull";
constexpr const char* kKeyNativeSteps = "idxShowNative";
constexpr const char* kKeyGiftCount = "countAdsShowwithdate";
constexpr const char* kKeyGiftDate = "sadsshow";
constexpr const char* kKeyDailyGiftDate = "datedailygift";
constexpr const char* kKeyGiftTotal = "totalAdsShowwithdate";
constexpr const char* kKeyGiftInterval = "deltatimeshowgift";
// Reads as earlier than any real date, so with nothing stored both the gift count and the daily
// gift are due for renewal.
constexpr const char* kNoDate = "00,00,0000";

// The failing statuses that make an attempt move on to the next network.
constexpr int kStatusFailed = 0;
// Moves on like a failure, but the next network is asked with the flag set to true.
constexpr int kStatusFullRetryWithFlag = 8;
constexpr int kStatusGiftRewarded = 5;
constexpr int kStatusNativeDone = 7;

// Never destroyed: a delegate that outlives static destruction still unregisters safely.
AdvHelper::State& mutableState() {
    static auto& state = *new AdvHelper::State();
    return state;
}

engine::Settings& settings() { return engine::Settings::instance(); }

// Replaces `steps` by the parsed text unless the text holds no piece; stores the text when asked.
void applySteps(std::vector<int>& steps, const std::string& text, bool save, const char* key) {
    std::vector<int> parsed = AdvHelper::parseSteps(text);
    if (!parsed.empty()) steps = std::move(parsed);
    if (save) settings().setStringForKey(key, text);
}

// Preloads the network at `cursor` of `steps` through `loader`, if there is one.
void preloadAtCursor(const std::vector<int>& steps, unsigned int cursor, const JavaMethod& loader) {
    // The cursor can lie past the end after a shorter list has replaced the old one, and the list
    // can be empty; both cases preload nothing.
    if (cursor < steps.size()) JniCall::callStatic(loader, steps[cursor]);
}

}  // namespace

const AdvHelper::State& AdvHelper::state() { return mutableState(); }

void AdvHelper::init() {
    State& s = mutableState();
    const std::string fullText = settings().getStringForKey(kKeyFullSteps, "2,0,1,3");
    const std::string nativeText = settings().getStringForKey(kKeyNativeSteps, "0,1");
    // applySteps keeps the old list when a text holds no piece, so clearing first makes a repeated
    // init depend on the stored texts alone.
    s.fullSteps.clear();
    s.nativeSteps.clear();
    // The texts have just been read from the settings, so they are applied without being written
    // back.
    setStepShowFull(fullText, false);
    setStepShowNative(nativeText, false);
    FIRHelper::getIdxShowAds();
    // Preloading needs the step lists, so it comes after they are set.
    loadFullForNext();
    loadNativeForNext();
    checkShowGift();
}

void AdvHelper::showFull(AdvDelegate* delegate, bool flag) {
    State& s = mutableState();
    if (!s._IsShowAds) return;
    // Clears the pair a previous showFullWithOutof or showGiftWithOutof may have left, since it
    // stays in force until another full-screen or gift request replaces it.
    s.skipNetworkA = -1;
    s.skipNetworkB = -1;
    s.mFullDelegate = delegate;
    _ShowFull(true, flag);
}

void AdvHelper::showFullWithOutof(AdvDelegate* delegate, int a, int b) {
    State& s = mutableState();
    if (!s._IsShowAds) return;
    // The pair also applies to the fallbacks that follow a failed result, because they go through
    // the same _ShowFull loop.
    s.skipNetworkA = a;
    s.skipNetworkB = b;
    s.mFullDelegate = delegate;
    _ShowFull(true, false);
}

int AdvHelper::showGift(AdvGiftDelegate* delegate) {
    // The pacing check comes before any state changes, so a refused request leaves the earlier
    // delegate and skipped pair in place. Gift requests do not depend on _IsShowAds.
    const int wait = nextShowGift();
    if (wait != 0) return wait;
    State& s = mutableState();
    s.mGiftDelegate = delegate;
    s.skipNetworkA = -1;
    s.skipNetworkB = -1;
    _ShowGift(true);
    return 0;
}

// Does not consult nextShowGift, so neither the interval nor the count holds this request back and
// the interval is not restarted. A rewarded result still lowers the count.
void AdvHelper::showGiftWithOutof(AdvGiftDelegate* delegate, int a, int b) {
    State& s = mutableState();
    s.mGiftDelegate = delegate;
    s.skipNetworkA = a;
    s.skipNetworkB = b;
    _ShowGift(true);
}

void AdvHelper::showBanner(int position, AdvDelegate* delegate) {
    State& s = mutableState();
    if (!s._IsShowAds) return;
    s.mBannerDelegate = delegate;
    JniCall::callStatic(kShowBanner, position);
}

void AdvHelper::hideBanner() { JniCall::callStatic(kHideBanner); }

bool AdvHelper::isSHowbanner() { return JniCall::callStatic<bool>(kIsShowBanner); }

int AdvHelper::getHeightBanner() { return JniCall::callStatic<int>(kGetHeightBanner); }

bool AdvHelper::isGiftForShow() { return JniCall::callStatic<bool>(kIsGiftForShow); }

void AdvHelper::showNative(AdvDelegate* delegate, int kind) {
    State& s = mutableState();
    if (!s._IsShowAds) return;
    s.mNativeDelegate = delegate;
    // Kept because the Java result does not carry the kind, and a fallback in onShowNative has to
    // ask for the same one.
    s.nativeKind = kind;
    _ShowNative(true, kind);
}

void AdvHelper::hideNative() { JniCall::callStatic(kHideNative); }

void AdvHelper::enableAds(bool on) { mutableState()._IsShowAds = on; }

std::vector<int> AdvHelper::parseSteps(const std::string& steps) {
    std::vector<int> networks;
    for (const std::string& piece : StringUtil::split(steps, ',')) {
        // strtol stops at the first character that is not a digit and saturates on overflow; the
        // clamp then matters where long is wider than int. "2,x,99999999999" gives 2, 0 and the
        // largest int.
        const long value = std::strtol(piece.c_str(), nullptr, 10);
        networks.push_back(static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    return networks;
}

void AdvHelper::setStepShowFull(std::string steps, bool save) { applySteps(mutableState().fullSteps, steps, save, kKeyFullSteps); }

void AdvHelper::setStepShowNative(std::string steps, bool save) {
    applySteps(mutableState().nativeSteps, steps, save, kKeyNativeSteps);
}

void AdvHelper::setInfoSHowGift(int total, int deltaMs) {
    State& s = mutableState();
    s._totalTimesShow = total;
    s._deltashowAds = deltaMs;
    // A lower total cuts the remaining count at once: 12 left with a new total of 5 becomes 5. A
    // higher total leaves the count alone until the next day's renewal.
    if (s._countShowAds > total) s._countShowAds = total;
    settings().setIntegerForKey(kKeyGiftTotal, total);
    settings().setIntegerForKey(kKeyGiftInterval, deltaMs);
}

void AdvHelper::checkShowGift() {
    State& s = mutableState();
    // Without a stored count the full total applies.
    s._countShowAds = settings().getIntegerForKey(kKeyGiftCount, s._totalTimesShow);
    const AdvDate stored = AdvDate::fromStored(settings().getStringForKey(kKeyGiftDate, kNoDate));
    const AdvDate today = AdvClock::today();
    // Renews the count once per calendar day. Storing today's date makes later calls on the same
    // day keep what is left, and a clock set back to an earlier day renews nothing.
    if (stored.isEarlierThan(today)) {
        s._countShowAds = s._totalTimesShow;
        settings().setIntegerForKey(kKeyGiftCount, s._countShowAds);
        settings().setStringForKey(kKeyGiftDate, today.toStored());
    }
}

void AdvHelper::minusCountShowGift() {
    State& s = mutableState();
    s._countShowAds -= 1;
    // Written at once, so a restart on the same day continues from the lowered count.
    settings().setIntegerForKey(kKeyGiftCount, s._countShowAds);
}

// A result of 0 also claims the slot: it restarts the interval, so a second call straight
// afterwards gets a waiting time. Call it only when a request will follow.
int AdvHelper::nextShowGift() {
    State& s = mutableState();
    const std::int64_t now = AdvClock::nowMillis();
    if (s._countShowAds < 0) return -1;
    const std::int64_t elapsed = now - s.tClickShowAds;
    if (elapsed >= s._deltashowAds) {
        // The interval runs from the granted request, not from the moment the ad is shown or
        // rewarded.
        s.tClickShowAds = now;
        return 0;
    }
    // A clock set back makes the wait long, never a negative or overflowing number of seconds.
    const std::int64_t seconds = (s._deltashowAds - elapsed) / 1000;
    // Under a second left must not round down to 0, which means go ahead. With an interval of
    // 15000, 4000 ms elapsed gives 11, while 14500 ms leaves 500 and gives 1.
    if (seconds == 0) return 1;
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

// Works out afresh whether the daily gift is due. showDailyGift relies on the flag set here and
// does not look at the date itself, so this has to run first.
bool AdvHelper::checkDailyGifr() {
    State& s = mutableState();
    s._isShowDailyGift = false;
    const AdvDate stored = AdvDate::fromStored(settings().getStringForKey(kKeyDailyGiftDate, kNoDate));
    if (stored.isEarlierThan(AdvClock::today())) s._isShowDailyGift = true;
    return s._isShowDailyGift;
}

bool AdvHelper::showDailyGift() {
    State& s = mutableState();
    if (s._isShowDailyGift) {
        // Clearing the flag and storing today's date means the gift is given once: a repeated call
        // fails, and checkDailyGifr finds it not due until a later day.
        s._isShowDailyGift = false;
        FBHelper::logEvent("Click_dailyGift OK");
        FIRHelper::logEventSelectContent("Daily gift ok", "free_coins_daily");
        settings().setStringForKey(kKeyDailyGiftDate, AdvClock::today().toStored());
        return true;
    }
    FBHelper::logEvent("Click_dailyGift Fail");
    FIRHelper::logEventSelectContent("Daily gift fail", "free_coins_daily");
    return false;
}

bool AdvHelper::mayTryAnother(std::vector<int>& steps, unsigned int tries) {
    // Fills an empty list in place, so the change lasts beyond this call. It also keeps size() - 1
    // from wrapping around below zero.
    if (steps.empty()) steps = {1, 0};
    // The first attempt is not counted in tries, so a list of four allows three fallbacks and a
    // list of one allows none.
    return tries < static_cast<unsigned int>(steps.size() - 1);
}

bool AdvHelper::isNextFull(int /*network*/) {
    State& s = mutableState();
    return mayTryAnother(s.fullSteps, s.fullTries);
}

// Gift ads walk the full-screen list, so this reads the same list and try count as isNextFull.
bool AdvHelper::isNextGift(int /*network*/) {
    State& s = mutableState();
    return mayTryAnother(s.fullSteps, s.fullTries);
}

bool AdvHelper::isNextNative(int /*network*/) {
    State& s = mutableState();
    return mayTryAnother(s.nativeSteps, s.nativeTries);
}

// Called from takeStep after the cursor has moved, this preloads the network that would be asked
// next, not the current one.
void AdvHelper::loadFullForNext() { preloadAtCursor(mutableState().fullSteps, mutableState().fullCursor, kLoadFullIfNeed); }

void AdvHelper::loadGiftForNext() { preloadAtCursor(mutableState().fullSteps, mutableState().fullCursor, kLoadGiftIfNeed); }

void AdvHelper::loadNativeForNext() {
    preloadAtCursor(mutableState().nativeSteps, mutableState().nativeCursor, kLoadNativeIfNeed);
}

void AdvHelper::loadFullIfNeed(int network) { JniCall::callStatic(kLoadFullIfNeed, network); }

void AdvHelper::loadGiftIfNeed(int network) { JniCall::callStatic(kLoadGiftIfNeed, network); }

void AdvHelper::loadNativeIfNeed(int network) { JniCall::callStatic(kLoadNativeIfNeed, network); }

// The cursor survives between requests. With "2,0,1,3" and the cursor at 0, a first attempt takes
// 2 and preloads 0; if it succeeds, the next request starts at 0, and if it fails, the fallback
// takes 0 and tries becomes 1.
int AdvHelper::takeStep(const std::vector<int>& steps, unsigned int& cursor, unsigned int& tries, bool first,
                        void (*preloadNext)()) {
    if (first) tries = 0;
    if (steps.empty()) return 0;
    const int network = nextNetwork(steps, cursor);
    if (first) {
        preloadNext();
    } else {
        ++tries;
    }
    return network;
}

int AdvHelper::nextNetwork(const std::vector<int>& steps, unsigned int& cursor) {
    // A list replaced by a shorter one can leave the cursor out of range, so it is checked before
    // the read as well as after the step.
    if (cursor >= steps.size()) cursor = 0;
    const int network = steps[cursor];
    ++cursor;
    if (cursor >= steps.size()) cursor = 0;
    return network;
}

bool AdvHelper::isSkipped(int network) {
    const State& s = state();
    return network == s.skipNetworkA || network == s.skipNetworkB;
}

// A skipped network counts as a failure (status 0) of the attempt. The loop does what handing it
// to onShowFull would do, without recursing once per skipped entry of a long remote list.
void AdvHelper::_ShowFull(bool first, bool flag) {
    State& s = mutableState();
    for (;;) {
        const int network = takeStep(s.fullSteps, s.fullCursor, s.fullTries, first, &loadFullForNext);
        if (!isSkipped(network)) {
            JniCall::callStatic(kShowAdFull, network, flag);
            return;
        }
        // With "2,0,1,3", the cursor at 0 and networks 2 and 0 skipped, the loop passes both and
        // asks for 1. If all four are skipped, it stops with tries at 3 and reports the failure
        // for the last one.
        if (!isNextFull(network)) {
            if (s.mFullDelegate) s.mFullDelegate->onShowFull(kStatusFailed, network);
            return;
        }
        // From here on the attempt is a fallback: tries must grow instead of being reset, or a
        // fully skipped list would loop forever.
        first = false;
        flag = false;
    }
}

void AdvHelper::_ShowGift(bool first) {
    State& s = mutableState();
    for (;;) {
        const int network = takeStep(s.fullSteps, s.fullCursor, s.fullTries, first, &loadGiftForNext);
        if (!isSkipped(network)) {
            JniCall::callStatic(kShowGift, network);
            return;
        }
        if (!isNextGift(network)) {
            // No Java call was made in this case, so the delegate hears of the failure before the
            // request returns.
            if (s.mGiftDelegate) s.mGiftDelegate->onShowGift(kStatusFailed, network);
            return;
        }
        first = false;
    }
}

void AdvHelper::_ShowNative(bool first, int kind) {
    State& s = mutableState();
    const int network = takeStep(s.nativeSteps, s.nativeCursor, s.nativeTries, first, &loadNativeForNext);
    JniCall::callStatic(kShowNative, network, kind);
}

void AdvHelper::onShowFull(int status, int network) {
    State& s = mutableState();
    if (status == kStatusFailed && isNextFull(network)) {
        // The delegate hears nothing of a failure while another network can still be tried; it
        // gets the result that ends the chain.
        _ShowFull(false, false);
        return;
    }
    if (status == kStatusFullRetryWithFlag && isNextFull(network)) {
        _ShowFull(false, true);
        return;
    }
    if (s.mFullDelegate) s.mFullDelegate->onShowFull(status, network);
}

void AdvHelper::onShowGift(int status, int network) {
    State& s = mutableState();
    if (status == kStatusFailed && isNextGift(network)) {
        _ShowGift(false);
        return;
    }
    // Lowers the count before the delegate is told, so a delegate that reads the state sees the
    // new value.
    if (status == kStatusGiftRewarded) minusCountShowGift();
    if (s.mGiftDelegate) s.mGiftDelegate->onShowGift(status, network);
}

void AdvHelper::onShowNative(int status, int network) {
    State& s = mutableState();
    if (status == kStatusFailed && isNextNative(network)) {
        _ShowNative(false, s.nativeKind);
        return;
    }
    if (!s.mNativeDelegate) return;
    s.mNativeDelegate->onShowNative(status, network);
    // This status ends the delegate's registration, so later native results are dropped until
    // showNative registers one again.
    if (status == kStatusNativeDone) s.mNativeDelegate = nullptr;
}

void AdvHelper::onShowBanner(int status, int value) {
    State& s = mutableState();
    if (s.mBannerDelegate) s.mBannerDelegate->onShowBanner(status, value);
}

void AdvHelper::removeDelegate(const AdvDelegate* delegate) {
    State& s = mutableState();
    // One object can be registered for several kinds of ad at once, so each pointer is tested
    // separately. A pointer left behind would be called after the object is gone.
    if (s.mFullDelegate == delegate) s.mFullDelegate = nullptr;
    if (s.mBannerDelegate == delegate) s.mBannerDelegate = nullptr;
    if (s.mNativeDelegate == delegate) s.mNativeDelegate = nullptr;
}

void AdvHelper::removeGiftDelegate(const AdvGiftDelegate* delegate) {
    State& s = mutableState();
    if (s.mGiftDelegate == delegate) s.mGiftDelegate = nullptr;
}
