/*
 * Runs the game's navigation: a stack of screens, a stack of dialogs above them, and the slides
 * between screens. _current is the screen that gets ticks, and _topLayer is the layer or dialog
 * that onBackPress consults. An animated change finishes in two stages: the stacks change at once,
 * while the outgoing screen waits in _hiding or _finishing until its slide's callback removes the
 * layer. It also keeps a newest-first list of textures to purge from the cache.
 */
#include "framework/BaseAppManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "framework/BaseDialog.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScreen.h"
#include "framework/Toast.h"
#include "resources/MyTexture.h"
#include "util/base64.h"

namespace {
// A function-local static, so it is built on first use and can be set before a manager exists.
std::function<void()>& teardownHook() {
    static std::function<void()> hook;
    return hook;
}
constexpr float kFrameTickInterval = 0.01f;
constexpr int kScreenZ = 0;
// Selects the immediate path in switchScreenWithAni; the two slide values are handed to
// onStartAniShow.
constexpr int kNoAnimation = -1;
constexpr int kSlideForward = 1;
constexpr int kSlideAfterFinish = 2;

BaseAppManager* gManager = nullptr;
}  // namespace

BaseAppManager* BaseAppManager::getInstance() { return gManager; }

BaseAppManager::BaseAppManager() { gManager = this; }

BaseAppManager::~BaseAppManager() {
    // A manager constructed later has already taken the pointer over, and it must stay.
    if (gManager == this) gManager = nullptr;
    _screens.clear();
    _dialogs.clear();
    _current = nullptr;
    _topLayer.reset();
    // Runs last, after the screen and dialog lists have been emptied.
    if (teardownHook()) teardownHook()();
}

void BaseAppManager::setTeardownHook(std::function<void()> hook) { teardownHook() = std::move(hook); }

bool BaseAppManager::initWithPhysics() {
    if (!init()) return false;
    engine::addPhysicsWorld(*this);
    schedule([this](float dt) { update(dt); }, kFrameTickInterval, "BaseAppManager::update");
    return true;
}

void BaseAppManager::update(float dt) {
    if (_current) _current->onUpdate(dt);
}

void BaseAppManager::switchScreen(BaseScreen* screen) { switchScreenWithAni(screen, kNoAnimation, true); }

void BaseAppManager::switchScreenWithAni(BaseScreen* screen) { switchScreenWithAni(screen, kSlideForward, true); }

// Puts the screen on top of the stack; the previous one loses its layer but stays listed, without
// onDestroy. Pass create as false for a screen that already had its onCreate. There is no check
// for duplicates, so a listed screen must be taken out first, as bringScreen does.
void BaseAppManager::switchScreenWithAni(BaseScreen* screen, int type, bool create) {
    if (type == kNoAnimation) {
        if (_current) {
            if (BaseLayer* old = _current->getLayer()) removeChild(old, true);
            _current->setLayer(nullptr);
        }
        _current = screen;
        if (create) screen->onCreate();
        BaseLayer* layer = screen->createLayer();
        _topLayer = layer;
        screen->setLayer(layer);
        screen->onCreateLayer(layer);
        _screens.pushBack(screen);
        addChild(layer, kScreenZ);
        if (isShowpop()) screen->disableControl();
        screen->onLayerCreated();
        return;
    }

    screen->createAni();
    BaseScreen* old = _current;
    engine::RefPtr<BaseLayer> oldLayer;
    if (old) {
        // endAniHide takes screens from the front, so this queue relies on hide slides ending in
        // the order they began.
        _hiding.pushBack(old);
        oldLayer = old->getLayer();
    }
    _current = screen;
    if (create) screen->onCreate();
    BaseLayer* layer = screen->createLayer();
    _topLayer = layer;
    screen->setLayer(nullptr);
    screen->setLayer(layer);
    screen->onCreateLayer(layer);
    _screens.pushBack(screen);
    addChild(layer, kScreenZ);
    if (isShowpop()) screen->disableControl();
    if (oldLayer) {
        BaseLayer* hidden = oldLayer.get();
        // The outgoing layer moves by the incoming screen's hide slide, not by its own screen's.
        runOnLayer(hidden, screen->getAniHide(), [this, hidden] { endAniHide(hidden); });
    }
    // Must come before the slide starts, or it would stop the slide and its end callback too.
    layer->stopAllActions();
    screen->onStartAniShow(type);
    runOnLayer(layer, screen->getAniShow(), [this, screen] { endAniShow(screen); });
}

// The slide must be a non-null FiniteTimeAction, since the cast is unchecked. The callback is the
// last step of the sequence, so stopping the layer's actions early drops it as well.
void BaseAppManager::runOnLayer(BaseLayer* layer, engine::Action* slide, std::function<void()> then) {
    // The screen's slide actions are built once and reused; each run gets its own copy so two
    // overlapping transitions never share one running action.
    auto* step = static_cast<engine::FiniteTimeAction*>(slide)->clone();
    layer->runAction(engine::Sequence::create({step, engine::CallFunc::create(std::move(then))}));
}

void BaseAppManager::endAniHide(BaseLayer* oldLayer) {
    // The layer is still our child (its own action calls us); keep it alive while we remove it.
    engine::RefPtr<BaseLayer> keep(oldLayer);
    removeChild(oldLayer, true);
    if (_hiding.empty()) return;
    BaseScreen* first = _hiding.front();
    // A screen brought back during its hide slide already has a new layer. Going from A to B and
    // back to A leaves A first in the queue while it is _current, so its layer must not be
    // cleared.
    if (first && first != _current) first->setLayer(nullptr);
    _hiding.erase(0);
}

void BaseAppManager::endAniShow(BaseScreen* screen) {
    // The screen may have lost its layer before the slide ended.
    if (screen->getLayer()) screen->onLayerCreated();
}

// Pops the current screen and rebuilds the layer of the one below, without a second onCreate. If
// the current screen has a show slide, its onDestroy waits for endAniFinish; otherwise it runs
// here. With nothing below, _current stays null.
void BaseAppManager::finishCurrentScreen() {
    engine::Action* backAction = nullptr;
    // Keeps the screen past popBack, as its back slide is still to be run on the next layer.
    engine::RefPtr<BaseScreen> finished(_current);
    if (_current) {
        BaseScreen* c = _current;
        BaseLayer* cLayer = c->getLayer();
        if (c->getAniShow()) {
            backAction = c->getAniBack();
            _finishing.pushBack(c);
            if (cLayer) runOnLayer(cLayer, c->getAniFinish(), [this] { endAniFinish(); });
        } else {
            if (cLayer) removeChild(cLayer, true);
            c->setLayer(nullptr);
            c->onDestroy();
        }
        if (cLayer && _topLayer == cLayer) _topLayer.reset();
        if (!_screens.empty()) _screens.popBack();
        _current = nullptr;
    }
    if (_screens.empty()) return;

    BaseScreen* next = _screens.back();
    _current = next;
    BaseLayer* layer = next->createLayer();
    next->setLayer(nullptr);
    next->setLayer(layer);
    next->onCreateLayer(layer);
    addChild(layer, kScreenZ);
    if (isShowpop()) {
        next->disableControl();
    } else {
        // With a dialog open, _topLayer is left alone so that back presses still go to the dialog.
        _topLayer = layer;
    }
    if (backAction) {
        layer->stopAllActions();
        next->onStartAniShow(kSlideAfterFinish);
        runOnLayer(layer, backAction, [this, next] { endAniShow(next); });
    } else {
        next->onLayerCreated();
    }
}

void BaseAppManager::endAniFinish() {
    engine::log("endAniFinish");
    if (_finishing.empty()) return;
    engine::RefPtr<BaseScreen> first(_finishing.front());
    if (first) {
        if (BaseLayer* layer = first->getLayer()) removeChild(layer, true);
        first->setLayer(nullptr);
        first->onDestroy();
    }
    _finishing.erase(0);
}

// A screen under the current one is destroyed and unlisted without any slide; one that is not
// listed is ignored.
void BaseAppManager::finishScreen(BaseScreen* screen) {
    if (screen == _current) {
        screen->disableControl();
        finishCurrentScreen();
        return;
    }
    for (std::size_t i = _screens.size(); i-- > 0;) {
        if (_screens.at(i) == screen) {
            engine::RefPtr<BaseScreen> keep(screen);
            screen->onDestroy();
            _screens.erase(i);
            return;
        }
    }
}

void BaseAppManager::finishOtherCurr() {
    if (_screens.size() < 2) return;
    // Goes downwards because finishScreen erases entries: with four screens i is 2, 1, 0, and the
    // top one at 3 is untouched.
    for (std::size_t i = _screens.size() - 1; i-- > 0;) finishScreen(_screens.at(i));
}

void BaseAppManager::removeScreen(BaseScreen* screen) { _screens.eraseObject(screen); }

void BaseAppManager::bringScreen(BaseScreen* screen) {
    if (screen == _current) return;
    if (!_screens.contains(screen)) {
        switchScreenWithAni(screen, kSlideForward, true);
        return;
    }
    // Unlisting may drop the last reference before the screen is pushed again.
    engine::RefPtr<BaseScreen> keep(screen);
    _screens.eraseObject(screen);
    switchScreenWithAni(screen, screen->getAniShow() ? kSlideForward : kNoAnimation, false);
}

void BaseAppManager::addDialog(BaseDialog* dialog, bool dim) {
    if (_dialogs.empty()) {
        if (_current) _current->disableControl();
        if (dim) addtrans();
    } else {
        // The dialogs share one dim, so a later dialog adds it only if none is there yet.
        if (dim && !getChildByTag(kDimTag)) addtrans();
        _dialogs.back()->disableControl();
    }
    _dialogs.pushBack(dialog);
    _topLayer = dialog;
    addChild(dialog, kDialogZ);
}

void BaseAppManager::removeDialog(BaseDialog* dialog) {
    if (_dialogs.empty()) return;
    engine::RefPtr<BaseDialog> keep(dialog);
    removeChild(dialog, true);
    // A dialog below the top leaves control and _topLayer as they are.
    if (dialog != _dialogs.back()) {
        _dialogs.eraseObject(dialog);
        return;
    }
    _dialogs.popBack();
    if (!_dialogs.empty()) {
        BaseDialog* top = _dialogs.back();
        _topLayer = top;
        top->enableControl();
    } else if (_current) {
        _topLayer = _current->getLayer();
        _current->enableControl();
        removeTrans();
    }
}

void BaseAppManager::removeDialogByTag(int tag) {
    if (_dialogs.empty()) return;
    if (auto* dialog = dynamic_cast<BaseDialog*>(getChildByTag(tag))) removeDialog(dialog);
}

void BaseAppManager::onBackPress() {
    if (!_topLayer) return;
    if (!_dialogs.empty() && _topLayer == _dialogs.back()) {
        BaseDialog* top = _dialogs.back();
        // A dialog that cannot be cancelled still consumes the press, so the screen beneath does
        // not react.
        if (top->isCancel()) removeDialog(top);
        return;
    }
    // At least two screens are needed, so back never closes the last one.
    if (_screens.size() >= 2 && _screens.back()->getStateBackPress() == 1) finishCurrentScreen();
}

void BaseAppManager::onShowHintExit() { Toast::show(this, kHintExit, kHintExitSeconds); }

void BaseAppManager::finishApp() { engine::Director::getInstance()->end(); }

void BaseAppManager::addtrans() {
    auto* dim = engine::DrawNode::create();
    dim->drawSolidRect({0, 0}, {720, 1200}, engine::Color4F(0, 0, 0, 0.2f));
    addChild(dim, kDimZ, kDimTag);
}

void BaseAppManager::removeTrans() { removeChildByTag(kDimTag, true); }

void BaseAppManager::addListRemove(int id, const std::string& name) {
    const std::string path = engine::FileUtils::instance().getWritablePath() + "imagecacle" + "/" +
                             base64_encode(reinterpret_cast<const unsigned char*>(name.data()),
                                           static_cast<unsigned int>(name.size())) +
                             ".png";
    // An id is listed once; adding it again moves it to the front with its new path.
    for (std::size_t i = 0; i < _listRemove.size(); ++i) {
        if (_listRemove.at(i)->getId() == id) {
            _listRemove.erase(i);
            break;
        }
    }
    _listRemove.insert(0, MyTexture::create(id, path));
}

void BaseAppManager::purgeTexture(const MyTexture* entry) {
    engine::TextureCache::getInstance().removeTextureForKey(entry->getPath());
}

void BaseAppManager::clearListRemove() {
    for (MyTexture* entry : _listRemove) purgeTexture(entry);
    _listRemove.clear();
}

void BaseAppManager::removeOldUnuser() {
    while (_listRemove.size() > kKeptTextures) {
        // New entries go in at the front, so those from this index on are the oldest. The path is
        // read before erase, which may free the entry.
        purgeTexture(_listRemove.at(kKeptTextures));
        _listRemove.erase(kKeptTextures);
    }
}
