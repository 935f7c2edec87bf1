/*
 * Answers the host's questions about the game from its live objects: the screen manager, the play
 * screen and the record of the last run. The manager is asked for only once hasInstance() confirms
 * it, so early questions get empty names, the state "none" and a best score of 0.
 */
#include "desktop/GameApp.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "framework/BaseScreen.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/RunRecord.h"
#include "screens/MenuScreen.h"
#include "screens/SplashScreen.h"

namespace desktop {
namespace {

std::string className(const BaseScreen& screen) {
    // Through a reference to a polymorphic class, typeid gives the type of the actual screen, not
    // BaseScreen.
    const char* mangled = typeid(screen).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence the deleter. If demangling fails, the raw
    // name is returned.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string stateOf(const BaseScreen* screen) {
    if (const auto* play = dynamic_cast<const PlayScreen*>(screen)) {
        // Asked first because the pause belongs to the director, not to the play screen's state: a
        // paused run reports "paused" whatever that state is.
        if (engine::Director::getInstance()->isPaused()) return "paused";
        switch (play->getState()) {
            case PlayScreen::kStatePlaying: return "playing";
            case PlayScreen::kStateGameOver: return "game over";
            default: return "start";
        }
    }
    if (dynamic_cast<const MenuScreen*>(screen)) return "menu";
    if (dynamic_cast<const SplashScreen*>(screen)) return "splash";
    return screen ? className(*screen) : "none";
}

}  // namespace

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

std::vector<ReportField> GameApp::reportFields() const {
    const BaseScreen* screen = AppManager::hasInstance() ? AppManager::getInstance()->getCurrentScreen() : nullptr;
    const RunRecord& last = RunRecord::last();
    // Figures of the last finished run, replaced below while a play screen is current.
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

// Until this is called frameObserver() returns null and the host adds no pilot, so it must come
// before the host asks.
void GameApp::enableAutoplay() { _pilot = std::make_unique<Autopilot>(); }

std::unique_ptr<HostedApp> makeHostedApp() { return std::make_unique<GameApp>(); }

}  // namespace desktop
