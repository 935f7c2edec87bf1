/*
 * Finds the points where the host's keys and gamepad should press or grip, from what is shown at
 * the moment of the call. Nothing is cached: each query fetches the app manager anew and deals
 * with the ad panel first, then with dialogs, then with the screen. An empty answer means there is
 * nothing to press or hold just now.
 */
#include "desktop/GameControls.h"

#include <array>

#include "app/AppManager.h"
#include "desktop/AdOverlay.h"
#include "desktop/ScreenButtons.h"
#include "engine/core/Director.h"
#include "framework/BaseDialog.h"
#include "framework/BaseScreen.h"
#include "gameplay/PlayScreen.h"
#include "resources/ImageIds.h"
#include "screens/PauseDialog.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr Vec2 kDesignCentre{engine::Director::kDesignWidth / 2, engine::Director::kDesignHeight / 2};

// The pictures of main buttons, the first found on the topmost thing shown winning.
constexpr std::array kMainButtonPictures{img::kBtPlay, img::kBtClose, img::kBtAccept};

const AppManager* app() { return AppManager::hasInstance() ? AppManager::getInstance() : nullptr; }

bool adPanelShown(const AppManager& app) { return app.getChildByName(AdOverlay::kPanelName) != nullptr; }

// The topmost dialog, or else the current screen's layer.
const engine::Node* topmost(const AppManager& app) {
    // The list runs oldest first, so its last dialog is the one on top.
    if (!app.getDialogs().empty()) return app.getDialogs().back();
    const BaseScreen* screen = app.getCurrentScreen();
    return screen ? screen->getLayer() : nullptr;
}

}  // namespace

std::optional<Vec2> GameControls::mainButton() const {
    const AppManager* game = app();
    if (!game) return std::nullopt;
    if (adPanelShown(*game)) return kDesignCentre;  // a tap anywhere closes it
    const engine::Node* shown = topmost(*game);
    for (const int picture : kMainButtonPictures) {
        if (const std::optional<Vec2> button = buttonShowing(shown, picture)) return button;
    }
    return std::nullopt;
}

std::optional<Vec2> GameControls::pauseButton() const {
    const AppManager* game = app();
    if (!game || adPanelShown(*game)) return std::nullopt;
    // Comes before the dialog test below, which would otherwise answer nothing while the panel and
    // a dialog are both present.
    if (const PauseDialog* panel = pausePanelOf(*game)) return buttonShowing(panel, img::kBtClose);
    if (!game->getDialogs().empty()) return std::nullopt;
    return buttonShowing(topmost(*game), img::kBtPause);
}

std::optional<Vec2> GameControls::steeringGrip() const {
    const AppManager* game = app();
    if (!game || adPanelShown(*game) || !game->getDialogs().empty()) return std::nullopt;
    const auto* play = dynamic_cast<const PlayScreen*>(game->getCurrentScreen());
    // The director's pause is separate from the run's state, so a paused run can still be in
    // kStatePlaying; both must be checked.
    if (!play || play->getState() != PlayScreen::kStatePlaying || engine::Director::getInstance()->isPaused()) {
        return std::nullopt;
    }
    return kDesignCentre;
}

}  // namespace desktop
