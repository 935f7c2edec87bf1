/*
 * Sets out how a screen meets the stack that drives it: life-cycle hooks around a layer, input
 * handlers called by the screen's own listeners, and four slide actions. A subclass must implement
 * onCreateLayer; the other hooks have defaults. An override of onLayerCreated, onDesTroyLayer or
 * onDestroy has to call the base, which looks after the listeners and the actions there.
 */
#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/KeyCode.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class BaseLayer;

// A unit of the screen stack. Not a node: what it shows lives on one BaseLayer built on demand and
// added to the scene by the stack; the screen outlives its layer when another screen covers it.
class BaseScreen : public engine::Ref {
public:
    ~BaseScreen() override;

    virtual void onUpdate(float dt) {}
    virtual void enableControl();
    virtual void disableControl();
    // Tells the state last asked for, which may still be waiting for a layer.
    virtual bool isEnableControl() const { return _controlEnabled; }
    virtual void onCreate();
    virtual BaseLayer* createLayer();
    virtual void onCreateLayer(BaseLayer* layer) = 0;
    virtual void onLayerCreated();
    virtual void onDesTroyLayer();
    virtual void onDestroy();
    virtual void onBannerShowHide(int) {}
    // True claims the touch, so the later moved, ended or cancelled calls for it come here too.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    virtual void onKeyPressed(engine::KeyCode key, engine::Event* event) {}

    // Null lets go of the layer without removing it from the scene.
    void setLayer(BaseLayer* layer);
    BaseLayer* getLayer() const { return _layer; }
    void setKeyPadEnable(bool on);
    void registerTouch();
    void unRegisterTouch();
    void finish();
    void createAni();
    void onStartAniShow(int type);
    int getStateBackPress() const { return _stateBackPress; }

    engine::Action* getAniShow() const { return _aniShow; }
    engine::Action* getAniFinish() const { return _aniFinish; }
    engine::Action* getAniBack() const { return _aniBack; }
    engine::Action* getAniHide() const { return _aniHide; }

    void addChild(engine::Node* node);
    void addChild(engine::Node* node, int z);
    void addChild(engine::Node* node, int z, int tag);
    void removeChild(engine::Node* node);
    void removeChildByTag(int tag);

    bool hasTouchListener() const { return static_cast<bool>(_touchListener); }
    bool hasKeyListener() const { return static_cast<bool>(_keyListener); }

protected:
    BaseScreen() = default;

    // All four are null before createAni and after onDestroy; _listAni holds the references.
    engine::Action* _aniShow = nullptr;
    engine::Action* _aniFinish = nullptr;
    engine::Action* _aniBack = nullptr;
    engine::Action* _aniHide = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;  // while registered
    engine::RefPtr<engine::EventListenerKeyboard> _keyListener;         // while registered
    // May be true with no listener held, when it was set before a layer existed.
    bool _keypadEnabled = false;
    // -1 until the first layer is made, then 1; a value above 1 loses 2 with each new layer, so 3
    // becomes 1.
    int _stateBackPress = -1;
    bool _controlEnabled = false;
    BaseLayer* _layer = nullptr;  // not owned: the scene keeps it alive while it is a child
    engine::RefVector<engine::Action> _listAni;
    // The latest control request still to be carried out: 0 none, 1 enable, 2 disable.
    int _pendingControl = 0;

private:
    void applyPendingControl();
};
