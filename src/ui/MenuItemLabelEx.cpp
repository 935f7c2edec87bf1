#include "ui/MenuItemLabelEx.h"

#include <new>

#include "engine/actions/ScaleTo.h"
#include "engine/base/HandOut.h"

// The rest scales live in the label item's _restScaleX/_restScaleY (1.0 at creation); the
// feedback below goes through the plain item's selection only, so it stays the game's own whatever
// feedback the engine's label item gives.

MenuItemLabelEx* MenuItemLabelEx::create(engine::Node* node, const engine::MenuCallback& callback) {
    return engine::handOut(new (std::nothrow) MenuItemLabelEx(), &MenuItemLabelEx::initWithLabel, node, callback);
}

void MenuItemLabelEx::activate() {
    if (!_enabled) return;
    stopAllActions();
    setScale(_restScaleX, _restScaleY);
    engine::MenuItem::activate();
}

void MenuItemLabelEx::selected() {
    if (!_enabled) return;
    engine::MenuItem::selected();
    if (engine::Action* zoom = getActionByTag(kZoomTag)) {
        stopAction(zoom);  // pressed again mid-zoom: the stored rest scale still holds
    } else {
        _restScaleX = getScaleX();
        _restScaleY = getScaleY();
    }
    zoomTo(_restScaleX * kZoomScale, _restScaleY * kZoomScale);
}

void MenuItemLabelEx::unselected() {
    if (!_enabled) return;
    engine::MenuItem::unselected();
    stopActionByTag(kZoomTag);
    zoomTo(_restScaleX, _restScaleY);
}

void MenuItemLabelEx::zoomTo(float scaleX, float scaleY) {
    engine::Action* zoom = engine::ScaleTo::create(kZoomSeconds, scaleX, scaleY);
    zoom->setTag(kZoomTag);
    runAction(zoom);
}
