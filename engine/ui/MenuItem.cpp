#include "engine/ui/MenuItem.h"

#include <new>

#include "engine/base/HandOut.h"

namespace engine {

MenuItem::MenuItem() = default;

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return handOut(new (std::nothrow) MenuItem(), &MenuItem::initWithCallback, callback);
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // Held by a reference and called through a copy: the callback may remove the item or replace
    // its own callback.
    RefPtr<MenuItem> keep(this);
    const MenuCallback callback = _callback;
    callback(this);
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() const { return getBoundingBox(); }

}  // namespace engine
