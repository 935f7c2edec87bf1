#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// The sender is the item that was activated.
using MenuCallback = std::function<void(Ref* sender)>;

// A touchable entry of a Menu. The menu calls selected() when a touch presses the item,
// unselected() when the touch leaves it or is released, and activate() (after unselected())
// when the touch is released on it. A disabled item is skipped by its menu.
class MenuItem : public Node {
public:
    static MenuItem* create(const MenuCallback& callback = nullptr);
    bool initWithCallback(const MenuCallback& callback);

    // Runs the callback with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    void setCallback(const MenuCallback& callback) { _callback = callback; }

    // The item's rectangle in its parent's (the menu's) space, used for hit testing.
    Rect rect() const;

protected:
    MenuItem();

    MenuCallback _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace engine
