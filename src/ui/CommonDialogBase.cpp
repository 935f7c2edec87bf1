/*
 * Lays out a box whose height follows its wrapped message, and routes button presses, outside
 * touches and back keys to dismiss(). A subclass calls buildPanel, addButton for each button, then
 * finishLayout; getBottom() depends on the height set in the first step. Button presses go through
 * onButton, which runs the action before closing, while the touch and key handlers close without
 * an action and only while isCancel() holds.
 */
#include "ui/CommonDialogBase.h"

#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "ui/PanelClick.h"

namespace {
constexpr float kMessageSize = 30;
constexpr float kTitleSize = 38;
constexpr float kButtonTextSize = 34;
const engine::Color4B kTextColour{40, 45, 50, 255};
const engine::Color4B kTitleOutline{130, 130, 130, 200};
const engine::Color4B kSeparatorColour{180, 180, 190, 250};
const engine::Color4B kButtonTextColour{255, 246, 250, 255};
const engine::Rect kCapInsets{15, 15, 10, 10};
constexpr float kButtonLift = 60;
constexpr float kSeparatorThickness = 1.5f;

engine::Label* panelLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, fonts::kArial, size);
    label->setAlignment(engine::TextHAlignment::Center);
    return label;
}
}  // namespace

// Stacks upwards from the bottom edge: 100 for the buttons, the message with kPad below and above,
// then 100 for the title. A message 100 high gives a height of 370 and a bottom of 415, so the
// message centre is at 600, the separator at 685, the title at 735 and the top edge at 785.
engine::Menu* CommonDialogBase::buildPanel(const std::string& title, const std::string& message) {
    _width = kWidth;
    // Provisional: replaced once the message is measured, before getBottom() is first used.
    _height = kFirstHeight;
    _innerWidth = _width - 20;

    engine::Label* messageLabel = panelLabel(message, kMessageSize);
    // The width must be set before the height is read, as wrapping decides the number of lines.
    messageLabel->setWidth(static_cast<float>(_innerWidth - 40));
    messageLabel->setTextColor(kTextColour);
    // Added before the box, so it needs the higher z order to be drawn in front of it.
    addChild(messageLabel, 1);
    const int m = static_cast<int>(messageLabel->getContentSize().height);
    _height = m + 100 + 2 * kPad + 100;
    const int bottom = getBottom();

    engine::Scale9Sprite* box = MySprite::createUiScale(kCapInsets, img::kBgPopup);
    box->setContentSize({static_cast<float>(_width), static_cast<float>(_height)});
    box->setPosition(360, 600);
    addChild(box);

    engine::Label* titleLabel = panelLabel(title, kTitleSize);
    titleLabel->setPosition(360, static_cast<float>(bottom + 100 + m + 2 * kPad + 50));
    titleLabel->setTextColor(kTextColour);
    titleLabel->enableOutline(kTitleOutline, 1);
    addChild(titleLabel);

    engine::LayerColor* separator =
        engine::LayerColor::create(kSeparatorColour, static_cast<float>(_innerWidth - 40), kSeparatorThickness);
    separator->setAnchorPoint({0, 0});
    separator->setPosition(static_cast<float>(390 - _innerWidth / 2), static_cast<float>(bottom + 100 + m + 2 * kPad));
    addChild(separator);

    messageLabel->setPosition(360, static_cast<float>(bottom + kPad + m / 2 + 100));

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, button positions are the dialog's own coordinates.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    return menu;
}

// Needs the height from buildPanel. The item's call-back holds its own copy of `action`, so the
// caller may pass a temporary.
void CommonDialogBase::addButton(engine::Menu* menu, int imageId, const engine::Size& size, float x,
                                 const std::string& text, const engine::MenuCallback& action) {
    engine::Scale9Sprite* face = MySprite::createUiScale(kCapInsets, imageId);
    face->setContentSize(size);
    engine::Label* label = panelLabel(text, kButtonTextSize);
    label->setTextColor(kButtonTextColour);
    label->setPosition(size.width / 2, size.height / 2);
    face->addChild(label);
    // The menu is this dialog's child, so its items never outlive the dialog.
    engine::MenuItemLabel* button =
        engine::MenuItemLabel::create(face, [this, action](engine::Ref* sender) { onButton(action, sender); });
    button->setPosition(x, static_cast<float>(getBottom()) + kButtonLift);
    menu->addChild(button);
}

void CommonDialogBase::finishLayout(engine::Menu* menu) {
    addChild(menu);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    // Overwrites any earlier choice, so setAutoDismiss(false) has to come after the dialog is
    // built.
    _autoDismiss = true;
}

void CommonDialogBase::onButton(const engine::MenuCallback& action, engine::Ref* sender) {
    // The action may close the dialog or end the app; stay alive until this call ends.
    engine::RefPtr<CommonDialogBase> keep(this);
    playPanelClick();
    if (action) action(sender);
    // Read after the action, which can therefore keep the dialog open by calling
    // setAutoDismiss(false).
    if (_autoDismiss) dismiss();
}

bool CommonDialogBase::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Claims only a touch that could close the dialog; one at x 30 qualifies, one at exactly x 60
    // does not.
    return isCancel() && !kTouchArea.containsPoint(touch->getLocation());
}

void CommonDialogBase::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Checked again because the finger may have slid into the area, or cancelling been turned off,
    // since the touch began.
    if (!isCancel() || kTouchArea.containsPoint(touch->getLocation())) return;
    playPanelClick();
    dismiss();
}

void CommonDialogBase::onKeyReleased(engine::KeyCode key, engine::Event*) {
    const bool back = key == engine::KeyCode::Back || key == engine::KeyCode::Backspace;
    if (!back || !isCancel()) return;
    playPanelClick();
    dismiss();
}
