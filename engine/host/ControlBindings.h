#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <optional>

#include "engine/host/HostControl.h"

namespace engine {

// The host's control of a key, by its place on the keyboard (WASD stays under the left hand on
// every layout), with the modifiers held; empty for keys that go to the app as they are.
std::optional<HostControl> hostControlOfKey(const SDL_Keysym& key);
// The host's control of a gamepad button, or empty.
std::optional<HostControl> hostControlOfButton(SDL_GameControllerButton button);

}  // namespace engine
