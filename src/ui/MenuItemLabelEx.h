#pragma once
#include "engine/ui/MenuItemLabel.h"

// The game's one kind of button: a label menu item showing any node (here always a sprite) with a
// press feedback of its own. Pressing grows it to 1.2 times its rest scale in 0.1 s, releasing or
// sliding off shrinks it back in 0.1 s, activating snaps it back at once and runs the call-back.
// The rest scale is read only when no zoom is running, so interrupted presses never compound.
// A disabled item neither scales nor calls back.
class MenuItemLabelEx : public engine::MenuItemLabel {
public:
    // The tag of the press zoom on the item.
    static constexpr int kZoomTag = static_cast<int>(0xC0C05002u);
    static constexpr float kZoomSeconds = 0.1f;
    static constexpr float kZoomScale = 1.2f;

    // Autoreleased; the menu that receives it keeps it.
    static MenuItemLabelEx* create(engine::Node* node, const engine::MenuCallback& callback);

    void activate() override;
    void selected() override;
    void unselected() override;

    float getRestScaleX() const { return _restScaleX; }
    float getRestScaleY() const { return _restScaleY; }

protected:
    MenuItemLabelEx() = default;

private:
    void zoomTo(float scaleX, float scaleY);
};
