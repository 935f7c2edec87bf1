/*
 * Plays the part of an ad network with frame timers instead of a server. A full-screen or gift
 * request is counted, waits in the schedule, then either fails or opens a panel; a tap and a timer
 * both lead to the same close step, and each stage reports through the native callbacks. Banners
 * take a shorter path with no panel. The scheduled steps capture `this`, so the object must still
 * exist when they run.
 */
#include "desktop/TestAdNetwork.h"

#include <cmath>
#include <string>

#include "bridge/NativeCallbacks.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace desktop {

void TestAdNetwork::showFull(int network) { request(Kind::Full, network); }

void TestAdNetwork::showGift(int network) { request(Kind::Gift, network); }

void TestAdNetwork::showBanner() {
    if (_mode == AdsMode::Off || isBannerShown()) return;
    if (_mode == AdsMode::Fail) {
        _schedule.after(kAnswerFrames, [] { Java_com_games_helper_ads_AdsHelper_onShowBanner(nullptr, nullptr, kStatusFailed, 0); });
        return;
    }
    _overlay.showBanner();
    ++_figures.bannersShown;
    const int height = bannerHeight();
    // The height is measured now and captured, so the answer one frame later carries it even if
    // the banner has been hidden meanwhile.
    _schedule.after(1, [height] { Java_com_games_helper_ads_AdsHelper_onShowBanner(nullptr, nullptr, kStatusBannerShown, height); });
}

void TestAdNetwork::hideBanner() { _overlay.hideBanner(); }

// In frame pixels, as a phone's banner view measures itself.
int TestAdNetwork::bannerHeight() const {
    if (!isBannerShown()) return 0;
    return static_cast<int>(std::lround(AdOverlay::kBannerHeight * engine::Director::getInstance()->getScaleY()));
}

void TestAdNetwork::request(Kind kind, int network) {
    // The first request to a network creates its zeroed entry. Map references stay valid when
    // other networks are added.
    AdCounts& counts = _figures.byNetwork[network];
    for (AdCounts* figures : {&counts, &_figures.total}) {
        if (kind == Kind::Full) ++figures->interstitialsRequested;
        else ++figures->giftsRequested;
    }
    engine::log("Test ads: %s request to network %d at frame %llu (%s)", kind == Kind::Full ? "full-screen" : "gift", network,
                static_cast<unsigned long long>(_schedule.now()), adsModeName(_mode));
    // With ads off the request is still counted and logged, but no answer follows.
    if (_mode == AdsMode::Off) return;
    if (_mode == AdsMode::Fail) {
        _schedule.after(kAnswerFrames, [this, kind, network] { fail(kind, network); });
    } else {
        _schedule.after(kAnswerFrames, [this, kind, network] { open(kind, network); });
    }
}

void TestAdNetwork::fail(Kind kind, int network) {
    ++_figures.byNetwork[network].failures;
    ++_figures.total.failures;
    _figures.failedNetworks.push_back(network);
    answer(kind, kStatusFailed, network);
}

// One panel at a time: a request that comes due while one is up finds no fill.
void TestAdNetwork::open(Kind kind, int network) {
    // Checked when the request comes due, not when it is made: two requests in the same frame both
    // wait, the first opens and the second is reported as a failure.
    if (_panelOpenedAt) {
        fail(kind, network);
        return;
    }
    if (kind == Kind::Full) {
        ++_figures.byNetwork[network].interstitialsShown;
        ++_figures.total.interstitialsShown;
    }
    // Numbers start at 1 and are not reused. If panel 1 opens at frame 100 and is tapped away, and
    // panel 2 opens at 150, the timer of panel 1 fires at 220 with number 1, finds 2 and leaves
    // the panel alone.
    const std::uint64_t openedAt = ++_panelsOpened;
    _panelOpenedAt = openedAt;
    const std::string caption = std::string(kind == Kind::Full ? "full-screen" : "gift") + " from network " + std::to_string(network);
    _overlay.showPanel(caption, [this, kind, network, openedAt] { close(kind, network, openedAt); });
    answer(kind, kStatusOpened, network);
    _schedule.after(kPanelFrames, [this, kind, network, openedAt] { close(kind, network, openedAt); });
}

void TestAdNetwork::close(Kind kind, int network, std::uint64_t openedAt) {
    if (_panelOpenedAt != openedAt) return;  // closed already, by the player or by its timer
    // Cleared before the overlay and the callback run, so a second close for this panel stops at
    // the check above and the gift is counted once.
    _panelOpenedAt.reset();
    _overlay.closePanel();
    // A gift is earned however early its panel closes, and reports that status in place of the
    // plain closed one.
    if (kind == Kind::Gift) {
        ++_figures.byNetwork[network].giftsEarned;
        ++_figures.total.giftsEarned;
        answer(kind, kStatusGiftEarned, network);
    } else {
        answer(kind, kStatusClosed, network);
    }
}

void TestAdNetwork::answer(Kind kind, int status, int network) {
    if (kind == Kind::Full) Java_com_games_helper_ads_AdsHelper_onShowFull(nullptr, nullptr, status, network);
    else Java_com_games_helper_ads_AdsHelper_onShowGift(nullptr, nullptr, status, network);
}

}  // namespace desktop
