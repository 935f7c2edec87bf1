/*
 * Ties a modal panel's touch and key listeners to its time in the scene and to its control state:
 * entering or enabling registers both, leaving or disabling drops both. Showing and closing go
 * through the manager's dialog stack, and neither changes the stack when no manager exists.
 */
#include "framework/BaseDialog.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/TouchForwarder.h"
#include "framework/BaseAppManager.h"
#include "framework/ListenerHolding.h"

BaseDialog* BaseDialog::create() { return engine::handOut(new (std::nothrow) BaseDialog(), &BaseDialog::init); }

// Both listeners call back into this object, so they must leave the dispatcher before it is gone.
BaseDialog::~BaseDialog() {
    unRegisterTouch();
    setKeyHandling(false);
}

bool BaseDialog::init() {
    const bool ok = BaseLayer::init();
    _isCancel = true;
    return ok;
}

void BaseDialog::onEnter() {
    BaseLayer::onEnter();
    registerTouch();
    setKeyHandling(true);
}

void BaseDialog::onExit() {
    BaseLayer::onExit();
    unRegisterTouch();
    setKeyHandling(false);
}

void BaseDialog::onKeyReleased(engine::KeyCode key, engine::Event*) {
    const bool back = key == engine::KeyCode::Back || key == engine::KeyCode::Backspace;
    if (back && _isCancel) dismiss();
}

void BaseDialog::enableControl() {
    BaseLayer::enableControl();
    setKeyHandling(true);
    registerTouch();
}

void BaseDialog::disableControl() {
    BaseLayer::disableControl();
    setKeyHandling(false);
    unRegisterTouch();
}

void BaseDialog::show() {
    if (BaseAppManager* manager = BaseAppManager::getInstance()) manager->addDialog(this, true);
}

void BaseDialog::dismiss() {
    // The call-back may drop the last outside reference; keep the dialog alive until removed.
    engine::RefPtr<BaseDialog> keep(this);
    // The call-back runs while the dialog has not yet been taken off the stack; the manager is
    // asked to remove it only afterwards.
    if (_onDismiss) _onDismiss();
    leaveStack();
}

void BaseDialog::leaveStack() {
    if (BaseAppManager* manager = BaseAppManager::getInstance()) manager->removeDialog(this);
}

// Drops a held listener first, so onEnter followed by enableControl still leaves one listener,
// newly registered.
void BaseDialog::registerTouch() {
    unRegisterTouch();
    holdListener(_touchListener, engine::makeTouchForwarder(this), this);
}

void BaseDialog::unRegisterTouch() { dropListener(_touchListener); }

void BaseDialog::setKeyHandling(bool on) {
    // The held listener itself is the on/off state, so a repeated request changes nothing.
    if (on == static_cast<bool>(_keyListener)) return;
    if (!on) {
        dropListener(_keyListener);
        return;
    }
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    holdListener(_keyListener, listener, this);
}
