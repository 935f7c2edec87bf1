#include "engine/core/SimulatedKeyboard.h"

#include <cstddef>
#include <iterator>

#include "engine/actions/MoveTo.h"
#include "engine/core/BackKeyCatcher.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kSlideTag = 0x4B0;
// Opaque: what it covers must not seem to be there to tap.
constexpr Color4B kPanelColor{40, 44, 52, 255};
constexpr Color4B kKeyColor{78, 84, 98, 255};

// The rows of keys from the top, in key widths of a tenth of the panel: where the row's first key
// starts, how many keys it has and how wide each is.
struct KeyRow {
    float indent;
    int keys;
    float keyWidth;
};
constexpr KeyRow kRows[] = {{0, 10, 1}, {0.5f, 9, 1}, {1.5f, 7, 1}, {2.5f, 1, 5}};
constexpr float kKeyGapShare = 0.12f;  // of a key's pitch, left free around each key

Size keyboardSize() {
    const Size win = Director::getInstance()->getWinSize();
    return {win.width, win.height * SimulatedKeyboard::kHeightShare};
}

void addKeys(LayerColor* panel) {
    const Size size = panel->getContentSize();
    const float pitchX = size.width / 10;
    const float pitchY = size.height / static_cast<float>(std::size(kRows));
    const float gapX = pitchX * kKeyGapShare, gapY = pitchY * kKeyGapShare;
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        const KeyRow& keys = kRows[row];
        const float y = size.height - pitchY * static_cast<float>(row + 1) + gapY / 2;
        for (int i = 0; i < keys.keys; ++i) {
            const float x = pitchX * (keys.indent + keys.keyWidth * static_cast<float>(i)) + gapX / 2;
            LayerColor* key = LayerColor::create(kKeyColor, pitchX * keys.keyWidth - gapX, pitchY - gapY);
            key->setPosition(x, y);
            panel->addChild(key);
        }
    }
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
    addKeys(_panel.get());
}

void SimulatedKeyboard::listenToInput() {
    // Anew for each scene it joins: a director reset drops every listener.
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    LayerColor* panel = _panel.get();
    dispatcher.removeEventListenersForTarget(panel);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this, panel](Touch* touch, Event*) {
        const Size& size = panel->getContentSize();
        const Vec2 point = panel->convertToNodeSpace(touch->getLocation());
        return _shown && Rect(0, 0, size.width, size.height).containsPoint(point);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(touches, panel);
    // The panel lies above every dialog, so its listener hears the back key first.
    dispatcher.addEventListenerWithSceneGraphPriority(
        makeBackKeyCatcher([this] { return _shown; }, [this] { _onBackKey(); }), panel);
}

void SimulatedKeyboard::slideTo(const Rect& rect) {
    // The panel follows the running scene; without one there is nothing to draw it in.
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (_panel->getParent() != scene) {
        if (_panel->getParent()) _panel->removeFromParentAndCleanup(true);
        _panel->setPosition(hiddenRect().origin);
        scene->addChild(_panel.get(), kZOrder);
        listenToInput();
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
