/*
 * Fills a layer with a background, a title, a hint and one menu button per gallery entry, and
 * quits the app when the back key is released. onCreateLayer lays the buttons out in the order of
 * the entry table and asks buttonPosition for each place. That function works from the index and
 * the count alone, so a caller who wants to tap a button gets the same point without having the
 * screen. A tap runs the entry's own open function.
 */
#include "desktop/GalleryScreen.h"

#include <algorithm>
#include <new>

#include "app/AppManager.h"
#include "desktop/DemoLabel.h"
#include "desktop/GalleryEntries.h"
#include "engine/base/HandOut.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/BaseLayer.h"
#include "resources/MySprite.h"
#include "ui/MenuItemLabelEx.h"

namespace desktop {
namespace {

constexpr float kTitleSize = 44;
constexpr float kButtonTextSize = 28;
constexpr int kImageButton = 7;  // "common/bt_bg1.png"
const engine::Rect kButtonCapInsets{10, 10, 10, 10};
const engine::Size kButtonSize{330, 66};
const engine::Color4B kBackground{24, 28, 44, 255};
const engine::Color3B kTitleColour{235, 240, 255};
// The dialogs' button text colour, so every button of the framework reads alike.
const engine::Color3B kButtonTextColour{255, 246, 250};
const engine::Color3B kHintColour{150, 160, 190};
const engine::Vec2 kTitlePosition{360, 1130};
constexpr const char* kHint = "Tap a button to open a widget.\nEsc closes it; Esc here quits the gallery.";
constexpr float kHintSize = 26;
// Under the buttons and above where toasts show (a box 50 high around y 150).
const engine::Vec2 kHintPosition{360, 290};
constexpr float kColumnX[] = {185, 535};
constexpr float kFirstRowY = 1030;
constexpr float kLastRowLowestY = 70;
constexpr float kRowStep = 86;

engine::Node* buttonFace(const std::string& text) {
    engine::Scale9Sprite* face = MySprite::createUiScale(kButtonCapInsets, kImageButton);
    face->setContentSize(kButtonSize);
    face->addChild(demoLabel(text, kButtonTextSize, kButtonTextColour, {kButtonSize.width / 2, kButtonSize.height / 2}));
    return face;
}

}  // namespace

GalleryScreen* GalleryScreen::create() { return engine::handOut(new (std::nothrow) GalleryScreen()); }

engine::Vec2 GalleryScreen::buttonPosition(int index, int count) {
    // Two entries share a row, and an odd last one has a row to itself: 5 entries make 3 rows. Up
    // to 24 entries keep the usual step, as 11 steps of 86 take 946 of the 960 units between the
    // first row and the lowest; 25 entries make 13 rows and a step of 960 / 12 = 80. The test for
    // a single row also avoids dividing by zero.
    const int rows = std::max(1, (count + 1) / 2);
    // Rows close up when there are more entries than fit at the usual spacing.
    const float step = rows > 1 ? std::min(kRowStep, (kFirstRowY - kLastRowLowestY) / static_cast<float>(rows - 1)) : 0;
    // Index 5 is the right button of the third row: at the usual step, x 535 and y 1030 - 2 * 86 =
    // 858.
    return {kColumnX[index % 2], kFirstRowY - step * static_cast<float>(index / 2)};
}

void GalleryScreen::onCreateLayer(BaseLayer* layer) {
    layer->addChild(engine::LayerColor::create(kBackground));
    layer->addChild(demoLabel(kTitle, kTitleSize, kTitleColour, kTitlePosition));
    engine::Label* hint = demoLabel(kHint, kHintSize, kHintColour, kHintPosition);
    hint->setAlignment(engine::TextHAlignment::Center);
    hint->setName(kHintName);
    layer->addChild(hint);

    engine::Menu* menu = engine::Menu::create();
    // With anchor and position at zero, buttonPosition's points hold inside the menu as they do in
    // the layer.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    const std::vector<GalleryEntry>& entries = galleryEntries();
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const GalleryEntry& entry = entries[i];
        // The table is static, so the entry outlives every button.
        MenuItemLabelEx* button = MenuItemLabelEx::create(buttonFace(entry.label), [&entry](engine::Ref*) { entry.open(); });
        button->setPosition(buttonPosition(i, count));
        menu->addChild(button);
    }
    layer->addChild(menu);
}

void GalleryScreen::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) AppManager::getInstance()->quitApp();
}

}  // namespace desktop
