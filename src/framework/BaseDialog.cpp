#include "framework/BaseDialog.h"

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "framework/BaseAppManager.h"
#include "framework/TouchForwarding.h"

namespace {
engine::EventDispatcher& dispatcher() { return *engine::Director::getInstance()->getEventDispatcher(); }
}

BaseDialog* BaseDialog::create() {
    auto* dialog = new BaseDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BaseDialog::~BaseDialog() {
    unRegisterTouch();
    setKeyHandling(false);
}

bool BaseDialog::init() {
    _touchListener = nullptr;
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
    if (_onDismiss) _onDismiss();
    leaveStack();
}

void BaseDialog::leaveStack() {
    if (BaseAppManager* manager = BaseAppManager::getInstance()) manager->removeDialog(this);
}

void BaseDialog::registerTouch() {
    unRegisterTouch();
    auto* listener = makeTouchForwarder(this);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    listener->retain();
    _touchListener = listener;
}

void BaseDialog::unRegisterTouch() {
    if (!_touchListener) return;
    dispatcher().removeEventListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
}

void BaseDialog::setKeyHandling(bool on) {
    if (on == (_keyListener != nullptr)) return;
    if (!on) {
        dispatcher().removeEventListener(_keyListener);
        _keyListener->release();
        _keyListener = nullptr;
        return;
    }
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    listener->retain();
    _keyListener = listener;
}
