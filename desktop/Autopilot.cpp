/*
 * Looks at the screen before each frame and decides what one simulated finger does. The cases are
 * tried from the top of the screen down: an ad, the pause panel, any other dialog, then the menu
 * or the run. Taps are timed by frame counters that go back to zero when their ad, panel or menu
 * is gone, so each new one gets its full wait.
 */
#include "desktop/Autopilot.h"

#include <functional>
#include <optional>

#include "app/AppManager.h"
#include "desktop/AdOverlay.h"
#include "desktop/ScreenButtons.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "framework/BaseLayer.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/RunRecord.h"
#include "resources/ImageIds.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"

namespace desktop {
namespace {

using engine::Vec2;

// The drag moves the plane by this much per unit the finger travels.
constexpr float kDragFactor = 1.5f;
// The finger stays this far inside the screen, where the play screen takes touches unclamped; it
// is put down again in the middle when a drag would leave.
constexpr float kFingerMargin = 30;
constexpr Vec2 kDesignCentre{engine::Director::kDesignWidth / 2, engine::Director::kDesignHeight / 2};

bool insideFingerArea(const Vec2& point) {
    return point.x >= kFingerMargin && point.x <= engine::Director::kDesignWidth - kFingerMargin &&
           point.y >= kFingerMargin && point.y <= engine::Director::kDesignHeight - kFingerMargin;
}

}  // namespace

void Autopilot::beforeFrame(std::uint64_t frame) {
    if (!AppManager::hasInstance()) return;
    AppManager& app = *AppManager::getInstance();
    noteFinishedRuns(frame);
    const BaseScreen* screen = app.getCurrentScreen();
    const auto* menu = dynamic_cast<const MenuScreen*>(screen);
    const auto* play = dynamic_cast<const PlayScreen*>(screen);
    if (menu == nullptr) _menuFrames = 0;
    const bool adShown = app.getChildByName(AdOverlay::kPanelName) != nullptr;
    if (!adShown) _adFrames = 0;
    // Counted as absent while an ad is up, so the wait for its button starts only when the ad has
    // gone.
    const PauseDialog* pausePanel = adShown ? nullptr : pausePanelOf(app);
    if (pausePanel == nullptr) _pauseFrames = 0;
    if (adShown) {
        tapAfter(_adFrames, kAdWatchFrames, [] { return std::optional<Vec2>(kDesignCentre); });
        return;
    }
    if (pausePanel != nullptr) {
        tapAfter(_pauseFrames, kPauseWaitFrames, [pausePanel] { return buttonShowing(pausePanel, img::kBtClose); });
        return;
    }
    // Another dialog, or a screen that is neither menu nor run, gets no input, and a drag in
    // progress ends here.
    if (!app.getDialogs().empty() || (menu == nullptr && play == nullptr)) {
        _finger.lift();
        return;
    }
    if (menu != nullptr) onMenu(*menu);
    if (play != nullptr) onPlay(*play);
}

// With a wait of 30 the finger goes down on call 30 and up on call 36. Call 120 sets the count
// back to 0, so a tap that changed nothing is repeated on call 150. If `target` finds nothing,
// that round passes without a press.
void Autopilot::tapAfter(int& frames, int wait, const std::function<std::optional<Vec2>()>& target) {
    ++frames;
    if (frames == wait) {
        if (const std::optional<Vec2> at = target()) _finger.press(*at);
    } else if (frames == wait + kTapFrames) {
        _finger.lift();
    } else if (frames >= kTapRetryFrames) {
        frames = 0;
    }
}

void Autopilot::onMenu(const MenuScreen& menu) {
    // The count stands still while the menu takes no input, so the wait covers only frames in
    // which a tap could work.
    if (!menu.isEnableControl()) return;
    tapAfter(_menuFrames, kMenuWaitFrames, [&menu] { return buttonShowing(menu.getLayer(), img::kBtPlay); });
}

void Autopilot::onPlay(const PlayScreen& play) {
    const BaseLayer* layer = play.getLayer();
    const std::optional<PlayField> field =
        layer != nullptr && play.getState() == PlayScreen::kStatePlaying ? _reader.read(*layer) : std::nullopt;
    if (!field) {
        _finger.lift();
        _reader.forget();
        return;
    }
    fly(*layer, *field);
}

void Autopilot::fly(const engine::Node& layer, const PlayField& field) {
    if (!_finger.isDown()) {
        // Put down where a drag can take the plane anywhere without the finger leaving the screen.
        const Vec2 grip = kDesignCentre + (layer.convertToWorldSpace(field.plane.centre) - kDesignCentre) * (1 / kDragFactor);
        _finger.press(grip);
        return;
    }
    // The planner answers in plane movement, so a wanted step of 15 is a finger step of 10.
    const Vec2 next = _finger.position() + _planner.plan(field) * (1 / kDragFactor);
    if (insideFingerArea(next)) {
        _finger.slideTo(next);
    } else {
        // The next frame with a readable field puts the finger down again, at a grip worked out
        // from where the plane is by then.
        _finger.lift();
    }
}

// Runs before the screen is looked at, so a finished run is logged whatever is showing. The
// changed run count is the signal, which gives one log line per change.
void Autopilot::noteFinishedRuns(std::uint64_t frame) {
    const RunRecord& last = RunRecord::last();
    if (last.getRuns() == _runsNoted) return;
    _runsNoted = last.getRuns();
    engine::log("Autopilot: run %d ended on level %d with score %d (before frame %llu)", _runsNoted, last.getLevel(),
                last.getScore(), static_cast<unsigned long long>(frame));
}

}  // namespace desktop
