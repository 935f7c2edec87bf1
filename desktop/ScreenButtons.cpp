/*
 * Looks things up in the live screen without changing it. An image id becomes a picture path once,
 * then a recursive walk compares that path with the texture key of each menu item's label. The
 * open dialogs are searched by type in list order.
 */
#include "desktop/ScreenButtons.h"

#include <string>

#include "app/AppManager.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemLabel.h"
#include "resources/Res.h"
#include "screens/PauseDialog.h"

namespace desktop {
namespace {

using engine::Vec2;

// Each face class is cast separately to reach its own texture. A null face fails both casts and
// gives null.
const engine::Texture2D* faceTexture(const engine::Node* face) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(face)) return sprite->getTexture();
    if (const auto* patch = dynamic_cast<const engine::Scale9Sprite*>(face)) return patch->getTexture();
    return nullptr;
}

std::optional<Vec2> buttonShowing(const engine::Node& root, const std::string& picture) {
    for (const engine::Node* node : root.getChildren()) {
        const auto* button = dynamic_cast<const engine::MenuItemLabel*>(node);
        const engine::Texture2D* face = button ? faceTexture(button->getLabel()) : nullptr;
        if (face != nullptr && face->getKey() == picture) {
            const engine::Size size = button->getContentSize();
            return button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        }
        // A button that does not match is searched too, and a node's whole subtree comes before
        // its next sibling.
        if (std::optional<Vec2> found = buttonShowing(*node, picture)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> buttonShowing(const engine::Node* root, int imageId) {
    if (root == nullptr) return std::nullopt;
    return buttonShowing(*root, Res::getInstance()->getImg(imageId));
}

const PauseDialog* pausePanelOf(const AppManager& app) {
    for (const BaseDialog* dialog : app.getDialogs()) {
        if (const auto* pause = dynamic_cast<const PauseDialog*>(dialog)) return pause;
    }
    return nullptr;
}

}  // namespace desktop
