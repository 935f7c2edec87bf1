#pragma once
#include <optional>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

class AppManager;
class PauseDialog;

namespace desktop {

// The centre in design space of the first button below `root` (depth first) whose face shows the
// picture `imageId`: a menu item made of a sprite or a nine-patch, as the game's buttons are. Empty
// without one, or without a root. Reads the screen as a player does; main thread only.
std::optional<engine::Vec2> buttonShowing(const engine::Node* root, int imageId);

// The pause panel among the open dialogs, or null.
const PauseDialog* pausePanelOf(const AppManager& app);

}  // namespace desktop
