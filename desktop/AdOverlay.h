#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace desktop {

// What a person sees of the test ad network: the "TEST BANNER" strip over the bottom of the
// window and the full-screen "TEST AD" panel. Both are drawn over the game as children of the
// running scene. While the panel is up it takes every touch and the back key (Escape) before the
// game does; a tap or the back key closes it. Main thread only.
class AdOverlay {
public:
    static constexpr const char* kBannerName = "TestBanner";
    static constexpr const char* kPanelName = "TestAdPanel";
    static constexpr float kBannerHeight = 100;
    static constexpr int kBannerZ = 9000;
    static constexpr int kPanelZ = 9500;  // below the toasts

    AdOverlay();
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void showBanner();
    void hideBanner();
    bool isBannerShown() const;

    // `onDismiss` runs once when a tap or the back key closes the panel; closePanel() does not call it.
    void showPanel(const std::string& caption, std::function<void()> onDismiss);
    void closePanel();
    bool isPanelShown() const;

private:
    void listen();
    void dismiss();

    engine::RefPtr<engine::Node> _banner;
    engine::RefPtr<engine::Node> _panel;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touches;
    engine::RefPtr<engine::EventListenerKeyboard> _keys;
    std::function<void()> _onDismiss;
};

}  // namespace desktop
