/*
 * Puts a banner strip and a full-screen panel over the running scene and routes input to the panel
 * while it is up. The show methods build the nodes, attach() hangs them on the scene, and the
 * overlay holds its own reference to each, so a node outlives a move between scenes. The two input
 * listeners are made at the first showPanel() and then kept; they ask isPanelShown() at each
 * event, so closing the panel is enough to give input back to the game.
 */
#include "desktop/AdOverlay.h"

#include "engine/core/BackKeyCatcher.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "resources/FontNames.h"

namespace desktop {
namespace {

using engine::Director;

// Before every listener of the game, the dialogs' included.
constexpr int kInputPriority = -1000;
constexpr engine::Color4B kBannerColour{236, 196, 40, 255};
constexpr engine::Color4B kPanelColour{24, 28, 40, 255};
constexpr float kBannerFontSize = 40;
constexpr float kPanelFontSize = 90;
constexpr float kCaptionFontSize = 30;

engine::Label* centredLabel(const std::string& text, float size, const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, fonts::kArial, size);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    return label;
}

engine::Node* makeBanner() {
    auto* strip = engine::LayerColor::create(kBannerColour, Director::kDesignWidth, AdOverlay::kBannerHeight);
    strip->setName(AdOverlay::kBannerName);
    engine::Label* text = centredLabel("TEST BANNER", kBannerFontSize, {Director::kDesignWidth / 2, AdOverlay::kBannerHeight / 2});
    text->setColor({40, 30, 0});
    strip->addChild(text);
    return strip;
}

engine::Node* makePanel(const std::string& caption) {
    auto* panel = engine::LayerColor::create(kPanelColour, Director::kDesignWidth, Director::kDesignHeight);
    panel->setName(AdOverlay::kPanelName);
    const float middle = Director::kDesignWidth / 2;
    panel->addChild(centredLabel("TEST AD", kPanelFontSize, {middle, Director::kDesignHeight / 2 + 40}));
    panel->addChild(centredLabel(caption, kCaptionFontSize, {middle, Director::kDesignHeight / 2 - 60}));
    panel->addChild(centredLabel("tap or Escape to close", kCaptionFontSize, {middle, Director::kDesignHeight / 2 - 110}));
    return panel;
}

// Puts `node` on the running scene, unless it is there already or no scene runs.
void attach(engine::Node* node, int z) {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (node->getParent() == scene || !scene) return;
    node->removeFromParent();
    scene->addChild(node, z);
}

}  // namespace

AdOverlay::AdOverlay() = default;

// The listeners capture `this`, so they must leave the dispatcher before the overlay is gone.
// Closing the panel here drops its callback without running it.
AdOverlay::~AdOverlay() {
    hideBanner();
    closePanel();
    engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (_touches) dispatcher->removeEventListener(_touches.get());
    if (_keys) dispatcher->removeEventListener(_keys.get());
}

void AdOverlay::showBanner() {
    // A banner that exists is reused, so a second call after a scene change moves the same strip
    // to the new scene.
    if (!_banner) _banner = makeBanner();
    attach(_banner.get(), kBannerZ);
}

void AdOverlay::hideBanner() {
    if (_banner) _banner->removeFromParent();
    _banner = nullptr;
}

// Having the node is not enough: one made while no scene ran has no parent and does not count as
// shown.
bool AdOverlay::isBannerShown() const { return _banner && _banner->getParent(); }

void AdOverlay::showPanel(const std::string& caption, std::function<void()> onDismiss) {
    // A panel still up is replaced and its callback dropped unrun. This has to come before the new
    // callback is stored, because closePanel() clears `_onDismiss`.
    closePanel();
    _panel = makePanel(caption);
    attach(_panel.get(), kPanelZ);
    _onDismiss = std::move(onDismiss);
    listen();
}

void AdOverlay::closePanel() {
    if (_panel) _panel->removeFromParent();
    _panel = nullptr;
    _onDismiss = nullptr;
}

bool AdOverlay::isPanelShown() const { return _panel && _panel->getParent(); }

void AdOverlay::dismiss() {
    // The callback is taken out first because closePanel() clears the member. It runs last, when
    // the overlay is already closed, so it may itself call showPanel() without its new panel being
    // torn down here.
    std::function<void()> onDismiss = std::move(_onDismiss);
    closePanel();
    if (onDismiss) onDismiss();
}

// Registered again after a director reset has dropped them.
void AdOverlay::listen() {
    engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!_touches) {
        _touches = engine::EventListenerTouchOneByOne::create();
        _touches->setSwallowTouches(true);
        // True claims the touch, and swallowing then keeps it from later listeners; false lets it
        // go on to the game.
        _touches->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isPanelShown(); };
        _touches->onTouchEnded = [this](engine::Touch*, engine::Event*) {
            // The panel may have been closed by other means between the finger going down and
            // coming up.
            if (isPanelShown()) dismiss();
        };
    }
    if (!_keys) {
        // The press and the release both stay from the game, so the back key closes only the panel.
        _keys = engine::makeBackKeyCatcher([this] { return isPanelShown(); }, [this] { dismiss(); });
    }
    for (engine::EventListener* listener : {static_cast<engine::EventListener*>(_touches.get()),
                                            static_cast<engine::EventListener*>(_keys.get())}) {
        // Removing first keeps a listener that is still registered from being added twice when
        // panels follow one another.
        dispatcher->removeEventListener(listener);
        dispatcher->addEventListenerWithFixedPriority(listener, kInputPriority);
    }
}

}  // namespace desktop
