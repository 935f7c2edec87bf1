/*
 * Answers the host's questions about the running game by reading the app manager, the director and
 * the record of the last run at the moment of the call. The current screen, the stack and the
 * dialogs are told by class name, while stateOf boils the screen down to one word for the report.
 * The queries test hasInstance before they use the app manager, and without one they give an empty
 * name, an empty list or a best score of 0. Autoplay and the gallery are choices for the start:
 * one creates the pilot that frameObserver hands out, the other replaces the maker of the first
 * screen.
 */
#include "desktop/GameApp.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/AppManager.h"
#include "desktop/GalleryScreen.h"
#include "engine/core/Director.h"
#include "framework/BaseDialog.h"
#include "framework/BaseScreen.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/RunRecord.h"
#include "screens/GameScreens.h"
#include "screens/MenuScreen.h"
#include "screens/SplashScreen.h"

namespace desktop {
namespace {

// The unqualified class name of an object of the game (screens, dialogs).
template <typename T>
std::string className(const T& object) {
    // The demangler allocates its result with malloc, hence the unique_ptr that calls free. If it
    // fails, the mangled name stands in. Cutting after the last "::" turns desktop::GalleryScreen
    // into GalleryScreen.
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && name ? std::string(name.get()) : std::string(mangled);
    const std::size_t scope = full.rfind("::");
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string stateOf(const BaseScreen* screen) {
    if (const auto* play = dynamic_cast<const PlayScreen*>(screen)) {
        // Asked before the run's own state, so that a paused run reads "paused" and not "playing".
        if (engine::Director::getInstance()->isPaused()) return "paused";
        switch (play->getState()) {
            case PlayScreen::kStatePlaying: return "playing";
            case PlayScreen::kStateGameOver: return "game over";
            default: return "start";
        }
    }
    if (dynamic_cast<const MenuScreen*>(screen)) return "menu";
    if (dynamic_cast<const SplashScreen*>(screen)) return "splash";
    // A null screen fails the three casts above and ends here as "none".
    return screen ? className(*screen) : "none";
}

}  // namespace

GameApp::GameApp() { installGameScreens(); }

std::string GameApp::currentScreen() const {
    if (!AppManager::hasInstance()) return {};
    const BaseScreen* current = AppManager::getInstance()->getCurrentScreen();
    return current ? className(*current) : std::string();
}

std::vector<std::string> GameApp::screenStack() const {
    std::vector<std::string> names;
    if (!AppManager::hasInstance()) return names;
    for (const BaseScreen* screen : AppManager::getInstance()->getScreens()) names.push_back(className(*screen));
    return names;
}

std::vector<std::string> GameApp::openDialogs() const {
    std::vector<std::string> names;
    if (!AppManager::hasInstance()) return names;
    for (const BaseDialog* dialog : AppManager::getInstance()->getDialogs()) names.push_back(className(*dialog));
    return names;
}

std::vector<ReportField> GameApp::reportFields() const {
    const BaseScreen* screen = AppManager::hasInstance() ? AppManager::getInstance()->getCurrentScreen() : nullptr;
    const RunRecord& last = RunRecord::last();
    // These begin as the last finished run's values; a play screen on show replaces all three
    // below, but "runs" still comes from the record.
    std::int64_t level = last.getLevel(), score = last.getScore(), health = last.getHealth();
    if (const auto* play = dynamic_cast<const PlayScreen*>(screen)) {
        level = play->getGameLevel();
        score = play->getScore();
        health = play->getPlaneHealth();
    }
    const std::int64_t best = AppManager::hasInstance() ? AppManager::getInstance()->getHScore() : 0;
    return {{"state", stateOf(screen)}, {"level", level},   {"score", score},
            {"best", best},             {"health", health}, {"runs", static_cast<std::int64_t>(last.getRuns())}};
}

void GameApp::enableAutoplay() { _pilot = std::make_unique<Autopilot>(); }

void GameApp::startOnGallery() {
    _delegate.setFirstScreen([] { return GalleryScreen::create(); });
}

std::unique_ptr<HostedApp> makeHostedApp() { return std::make_unique<GameApp>(); }

}  // namespace desktop
