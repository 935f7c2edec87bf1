#pragma once
#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item showing any node (a label, a sprite, ...) as its "label". Used plainly it gives the
// engine's press feedback: pressing zooms the item to 1.2 times its scale in 0.1 s, releasing or
// leaving zooms it back, activating snaps it back at once. Subclasses may replace the feedback by
// overriding selected(), unselected() and activate().
class MenuItemLabel : public MenuItem {
public:
    // The action tag of the engine's press zoom.
    static constexpr int kZoomActionTag = 0xC0C05002;
    static constexpr float kZoomDuration = 0.1f;
    static constexpr float kZoomFactor = 1.2f;

    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const MenuCallback& callback);

    void activate() override;
    void selected() override;
    void unselected() override;
    // A disabled item shows its label in the disabled colour.
    void setEnabled(bool enabled) override;

    // Replaces the label; the item takes the label's content size.
    void setLabel(Node* label);
    Node* getLabel() const { return _label; }

    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

protected:
    MenuItemLabel() = default;

    Node* _label = nullptr;  // a child of the item
    Color3B _disabledColor{126, 126, 126};
    Color3B _colorBackup = Color3B::WHITE;
    // The scales the item rests at between presses.
    float _restScaleX = 1, _restScaleY = 1;
};

}  // namespace engine
