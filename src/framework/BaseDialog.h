#pragma once
#include <functional>

#include "engine/core/KeyCode.h"
#include "framework/BaseLayer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// The base of every modal panel. The screen stack places it over everything at z 1000; it claims
// every touch with a listener of its own and closes on the back key when cancellable.
class BaseDialog : public BaseLayer {
public:
    static BaseDialog* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void enableControl() override;
    void disableControl() override;

    virtual void show();
    virtual void dismiss();
    virtual void setIscancel(bool cancel) { _isCancel = cancel; }
    bool isCancel() const { return _isCancel; }
    void setOndissmiss(std::function<void()> callback) { _onDismiss = std::move(callback); }

    void registerTouch();
    void unRegisterTouch();
    bool hasTouchListener() const { return _touchListener != nullptr; }
    bool isKeyHandlingOn() const { return _keyListener != nullptr; }

protected:
    BaseDialog() = default;
    ~BaseDialog() override;
    // Off the dialog stack and out of the scene, without the dismiss call-back.
    void leaveStack();

private:
    void setKeyHandling(bool on);

    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained while registered
    bool _isCancel = true;
    std::function<void()> _onDismiss;
    engine::EventListenerKeyboard* _keyListener = nullptr;  // retained while key handling is on
};
