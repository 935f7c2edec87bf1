/*
 * Runs a screen's control state, listeners and slide actions around a layer that may not exist
 * yet. Control asked for without a layer is stored and carried out by setLayer; with one, the
 * layer's menus, the key listener and the touch listener are switched together. Both listeners
 * hang on the layer, so they are dropped when it leaves the scene. Back presses and finish() are
 * handed to the manager, which keeps the stack.
 */
#include "framework/BaseScreen.h"

#include "engine/actions/MoveTo.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/TouchForwarder.h"
#include "framework/BaseAppManager.h"
#include "framework/BaseLayer.h"
#include "framework/ListenerHolding.h"

namespace {
constexpr float kSlideSeconds = 0.25f;
constexpr float kOffscreenLeft = -720.f;
constexpr float kOffscreenRight = 720.f;
enum PendingControl { kNoRequest = 0, kEnableRequest = 1, kDisableRequest = 2 };
}  // namespace

BaseScreen::~BaseScreen() {
    unRegisterTouch();
    dropListener(_keyListener);
}

void BaseScreen::enableControl() {
    _controlEnabled = true;
    if (!_layer) {
        _pendingControl = kEnableRequest;
        return;
    }
    _layer->enableControl();
    setKeyPadEnable(true);
    registerTouch();
}

void BaseScreen::disableControl() {
    _controlEnabled = false;
    if (!_layer) {
        _pendingControl = kDisableRequest;
        return;
    }
    _layer->disableControl();
    setKeyPadEnable(false);
    unRegisterTouch();
}

// Puts the screen back to its state before a first layer; clearing the layer lets setLayer accept
// a new one.
void BaseScreen::onCreate() {
    _pendingControl = kNoRequest;
    _stateBackPress = -1;
    _keypadEnabled = false;
    setLayer(nullptr);
}

BaseLayer* BaseScreen::createLayer() { return BaseLayer::create(); }

void BaseScreen::onLayerCreated() {
    if (_pendingControl == kDisableRequest) {
        _controlEnabled = false;
        if (_layer) _layer->disableControl();
        unRegisterTouch();
        setKeyPadEnable(false);
    } else {
        _controlEnabled = true;
        if (_layer) _layer->enableControl();
        registerTouch();
        setKeyPadEnable(true);
    }
    if (_stateBackPress == -1) {
        _stateBackPress = 1;
    } else if (_stateBackPress > 1) {
        _stateBackPress -= 2;
    }
}

void BaseScreen::onDesTroyLayer() {
    unRegisterTouch();
    // Also clears _keypadEnabled, so the next layer can get a key listener of its own.
    setKeyPadEnable(false);
}

void BaseScreen::onDestroy() {
    setLayer(nullptr);
    _listAni.clear();
    // These point at actions held by _listAni, so they must not outlast the clear.
    _aniShow = _aniFinish = _aniBack = _aniHide = nullptr;
}

void BaseScreen::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back || key == engine::KeyCode::Backspace) {
        if (BaseAppManager* manager = BaseAppManager::getInstance()) manager->onBackPress();
    }
}

void BaseScreen::setLayer(BaseLayer* layer) {
    if (!layer) {
        _layer = nullptr;
        return;
    }
    // A second layer is ignored while one is held; pass null first to change it. A waiting request
    // is carried out either way.
    if (!_layer) {
        _layer = layer;
        // The screen may be released before its old layer leaves the scene: the layer only calls
        // back while this screen still holds it.
        layer->onBaselayerExit([this, layer] {
            if (_layer == layer) onDesTroyLayer();
        });
    }
    applyPendingControl();
}

void BaseScreen::applyPendingControl() {
    const int request = _pendingControl;
    // Cleared before the call, because enableControl and disableControl store a new request when
    // there is no layer, and that one must survive.
    _pendingControl = kNoRequest;
    if (request == kEnableRequest) enableControl();
    if (request == kDisableRequest) disableControl();
}

void BaseScreen::setKeyPadEnable(bool on) {
    // A repeated "on" goes through when no listener is held, as after an earlier call without a
    // layer, which set only the flag.
    if (on == _keypadEnabled && (_keyListener || !on)) return;
    _keypadEnabled = on;
    dropListener(_keyListener);
    if (!on || !_layer) return;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    holdListener(_keyListener, listener, _layer);
}

void BaseScreen::registerTouch() {
    if (_touchListener || !_layer) return;
    holdListener(_touchListener, engine::makeTouchForwarder(this), _layer);
}

void BaseScreen::unRegisterTouch() { dropListener(_touchListener); }

void BaseScreen::finish() {
    if (BaseAppManager* manager = BaseAppManager::getInstance()) manager->finishScreen(this);
}

void BaseScreen::createAni() {
    // The four slides are made once; a later call keeps them until onDestroy clears the list.
    if (!_listAni.empty()) return;
    _aniShow = engine::MoveTo::create(kSlideSeconds, {0, 0});
    _aniFinish = engine::MoveTo::create(kSlideSeconds, {kOffscreenLeft, 0});
    _aniBack = engine::MoveTo::create(kSlideSeconds, {0, 0});
    _aniHide = engine::MoveTo::create(kSlideSeconds, {kOffscreenLeft, 0});
    for (engine::Action* action : {_aniShow, _aniFinish, _aniBack, _aniHide}) _listAni.pushBack(action);
}

void BaseScreen::onStartAniShow(int type) {
    // Types 1 and 2 start at x 720, so the move to x 0 in _aniShow slides the layer in from the
    // right; other types leave it in place.
    if ((type == 1 || type == 2) && _layer) _layer->setPositionX(kOffscreenRight);
}

// Without a layer the node is neither added nor kept for later; the same holds for the overloads
// below.
void BaseScreen::addChild(engine::Node* node) {
    if (_layer) _layer->addChild(node);
}
void BaseScreen::addChild(engine::Node* node, int z) {
    if (_layer) _layer->addChild(node, z);
}
void BaseScreen::addChild(engine::Node* node, int z, int tag) {
    if (_layer) _layer->addChild(node, z, tag);
}
void BaseScreen::removeChild(engine::Node* node) {
    if (_layer) _layer->removeChild(node, true);
}
void BaseScreen::removeChildByTag(int tag) {
    if (_layer) _layer->removeChildByTag(tag, true);
}
