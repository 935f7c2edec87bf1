/*
 * Gives a menu item its child label, its press zoom and its disabled colour. selected(),
 * unselected() and activate() share the stored rest scale and one action tag, so a new zoom
 * replaces the running one and aims from a fixed base. The scale is the item's own, while the
 * colour change goes to the label.
 */
#include "engine/ui/MenuItemLabel.h"

#include <new>

#include "engine/actions/ScaleTo.h"
#include "engine/base/HandOut.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    return handOut(new (std::nothrow) MenuItemLabel(), &MenuItemLabel::initWithLabel, label, callback);
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (_label) removeChild(_label, true);
    _label = label;
    if (!label) {
        setContentSize(Size());
        return;
    }
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(0, 0));
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    MenuItem::selected();
    // Re-pressed mid-zoom: keep the scale the item rests at, so presses never compound.
    if (Action* zoom = getActionByTag(kZoomActionTag)) {
        // The zoom back carries the same tag. With a rest scale of 1, a press at 1.1 on the way
        // back still aims at 1.2, not 1.32.
        stopAction(zoom);
    } else {
        _restScaleX = getScaleX();
        _restScaleY = getScaleY();
    }
    Action* zoomIn = ScaleTo::create(kZoomDuration, _restScaleX * kZoomFactor, _restScaleY * kZoomFactor);
    zoomIn->setTag(kZoomActionTag);
    runAction(zoomIn);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    MenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    Action* zoomOut = ScaleTo::create(kZoomDuration, _restScaleX, _restScaleY);
    zoomOut->setTag(kZoomActionTag);
    runAction(zoomOut);
}

void MenuItemLabel::activate() {
    if (!_enabled) return;
    // The snap comes before the callback, which may remove the item.
    stopAllActions();
    setScale(_restScaleX, _restScaleY);
    MenuItem::activate();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // A second disable must stop here, or the backup would take the disabled colour and the real
    // one would be lost.
    if (enabled == _enabled) return;
    if (_label) {
        if (enabled) {
            _label->setColor(_colorBackup);
        } else {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
