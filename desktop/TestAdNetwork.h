#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "desktop/AdOverlay.h"
#include "desktop/AdsMode.h"
#include "desktop/FrameSchedule.h"

namespace desktop {

// The figures of one ad network, or of all of them.
struct AdCounts {
    int interstitialsRequested = 0;
    int interstitialsShown = 0;
    int giftsRequested = 0;
    int giftsEarned = 0;
    int failures = 0;
};

struct AdFigures {
    int bannersShown = 0;
    AdCounts total;
    std::map<int, AdCounts> byNetwork;
    std::vector<int> failedNetworks;  // in the order the failures were reported
};

// The simulated ad network behind the Java ad calls. Answers come through the same native
// callbacks the Java side uses, a fixed number of frames after the request:
//
//   full-screen (onShowFull):  2 the panel opened, 3 it closed, 0 no fill (the network failed);
//   gift (onShowGift):         2 the panel opened, 5 the gift was earned (when it closes), 0 no fill;
//   banner (onShowBanner):     1 with the strip's height in design units when it shows, 0 no fill.
//
// The panel closes by itself kPanelFrames after it opened (2 s at 60 frames per second), or on a
// tap or the back key. Main thread only.
class TestAdNetwork {
public:
    static constexpr int kAnswerFrames = 30;
    static constexpr int kPanelFrames = 120;
    static constexpr int kStatusFailed = 0;
    static constexpr int kStatusBannerShown = 1;
    static constexpr int kStatusOpened = 2;
    static constexpr int kStatusClosed = 3;
    static constexpr int kStatusGiftEarned = 5;

    TestAdNetwork(AdsMode mode, FrameSchedule& schedule) : _mode(mode), _schedule(schedule) {}

    void showFull(int network);
    void showGift(int network);
    void showBanner();
    void hideBanner();
    bool isBannerShown() const { return _overlay.isBannerShown(); }
    int bannerHeight() const;
    bool hasGift() const { return _mode == AdsMode::Fill; }

    AdsMode mode() const { return _mode; }
    const AdFigures& figures() const { return _figures; }
    const AdOverlay& overlay() const { return _overlay; }

private:
    enum class Kind { Full, Gift };

    void request(Kind kind, int network);
    void fail(Kind kind, int network);
    void open(Kind kind, int network);
    void close(Kind kind, int network, std::uint64_t openedAt);
    void answer(Kind kind, int status, int network);

    AdsMode _mode;
    FrameSchedule& _schedule;
    AdOverlay _overlay;
    AdFigures _figures;
    // Which panel is on screen (by the count of panels opened), so that the timer of an earlier
    // panel that the player closed does not close a later one.
    std::optional<std::uint64_t> _panelOpenedAt;
    std::uint64_t _panelsOpened = 0;
};

}  // namespace desktop
