/*
 * Turns SDL key presses and gamepad buttons into HostControl values by searching two fixed tables.
 * Keys pass a check of their modifiers before the key table is searched, while buttons go straight
 * to theirs. An input without an entry gives an empty result, and nothing is remembered between
 * calls.
 */
#include "engine/host/ControlBindings.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Several keys may share a control, but a scancode should have one entry only, since lookUp stops
// at the first match.
constexpr std::array kKeys{
    std::pair{SDL_SCANCODE_LEFT, HostControl::SteerLeft},   std::pair{SDL_SCANCODE_A, HostControl::SteerLeft},
    std::pair{SDL_SCANCODE_RIGHT, HostControl::SteerRight}, std::pair{SDL_SCANCODE_D, HostControl::SteerRight},
    std::pair{SDL_SCANCODE_UP, HostControl::SteerUp},       std::pair{SDL_SCANCODE_W, HostControl::SteerUp},
    std::pair{SDL_SCANCODE_DOWN, HostControl::SteerDown},   std::pair{SDL_SCANCODE_S, HostControl::SteerDown},
    std::pair{SDL_SCANCODE_P, HostControl::Pause},          std::pair{SDL_SCANCODE_SPACE, HostControl::Pause},
    std::pair{SDL_SCANCODE_RETURN, HostControl::MainButton}, std::pair{SDL_SCANCODE_KP_ENTER, HostControl::MainButton},
    std::pair{SDL_SCANCODE_ESCAPE, HostControl::Back},      std::pair{SDL_SCANCODE_AC_BACK, HostControl::Back},
    std::pair{SDL_SCANCODE_F11, HostControl::FullScreen},
};

constexpr std::array kButtons{
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, HostControl::SteerLeft},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, HostControl::SteerRight},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, HostControl::SteerUp},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, HostControl::SteerDown},
    std::pair{SDL_CONTROLLER_BUTTON_START, HostControl::Pause},
    std::pair{SDL_CONTROLLER_BUTTON_A, HostControl::MainButton},
    std::pair{SDL_CONTROLLER_BUTTON_B, HostControl::Back},
};

template <typename Table, typename Key>
std::optional<HostControl> lookUp(const Table& table, Key key) {
    for (const auto& [bound, control] : table) {
        if (bound == key) return control;
    }
    return std::nullopt;
}

bool isEnter(SDL_Scancode code) { return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER; }

}  // namespace

std::optional<HostControl> hostControlOfKey(const SDL_Keysym& key) {
    // Must come before the modifier check, which drops every other Alt combination: Alt+Return
    // gives FullScreen, while plain Return falls through to the table and gives MainButton.
    if (isEnter(key.scancode) && (key.mod & KMOD_ALT) != 0) return HostControl::FullScreen;
    // Shortcuts of the system and the window manager are not the game's.
    if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    // Shift and the lock keys are not in the mask above, so Shift+A still steers left.
    return lookUp(kKeys, key.scancode);
}

std::optional<HostControl> hostControlOfButton(SDL_GameControllerButton button) { return lookUp(kButtons, button); }

}  // namespace engine
