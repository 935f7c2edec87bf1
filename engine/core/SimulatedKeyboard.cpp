#include "engine/core/SimulatedKeyboard.h"

#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kSlideTag = 0x4B0;
constexpr Color4B kPanelColor{40, 44, 52, 200};

Size keyboardSize() {
    const Size win = Director::getInstance()->getWinSize();
    return {win.width, win.height * SimulatedKeyboard::kHeightShare};
}

}  // namespace

Rect SimulatedKeyboard::shownRect() { return {Vec2(0, 0), keyboardSize()}; }

Rect SimulatedKeyboard::hiddenRect() {
    const Size size = keyboardSize();
    return {Vec2(0, -size.height), size};
}

void SimulatedKeyboard::makePanel() {
    const Rect hidden = hiddenRect();
    _panel = LayerColor::create(kPanelColor, hidden.size.width, hidden.size.height);
    _panel->setPosition(hidden.origin);
}

void SimulatedKeyboard::listenToTouches() {
    // Anew for each scene it joins: a director reset drops every listener.
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    LayerColor* panel = _panel.get();
    dispatcher.removeEventListenersForTarget(panel);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, panel](Touch* touch, Event*) {
        const Size& size = panel->getContentSize();
        const Vec2 point = panel->convertToNodeSpace(touch->getLocation());
        return _shown && Rect(0, 0, size.width, size.height).containsPoint(point);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, panel);
}

void SimulatedKeyboard::slideTo(const Rect& rect) {
    // The panel follows the running scene; without one there is nothing to draw it in.
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (_panel->getParent() != scene) {
        if (_panel->getParent()) _panel->removeFromParentAndCleanup(true);
        _panel->setPosition(hiddenRect().origin);
        scene->addChild(_panel.get(), kZOrder);
        listenToTouches();
    }
    _panel->stopActionByTag(kSlideTag);
    auto* slide = MoveTo::create(kSlideSeconds, rect.origin);
    slide->setTag(kSlideTag);
    _panel->runAction(slide);
}

void SimulatedKeyboard::show() {
    if (!_panel) makePanel();
    _shown = true;
    slideTo(shownRect());
}

void SimulatedKeyboard::hide() {
    _shown = false;
    if (_panel) slideTo(hiddenRect());
}

}  // namespace engine
