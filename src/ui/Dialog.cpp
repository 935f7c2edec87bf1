/*
 * Builds a message box from the bottom up and closes it on a button, an outside touch or the back
 * key. Both init forms store their call-backs and then hand a list of buttons to build(), which
 * measures the text before it places anything. Each button carries a tag, and onClickBt uses that
 * tag to find the stored call-back. Every way of closing shown here ends in dismiss().
 */
#include "ui/Dialog.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"

namespace {
constexpr float W = Dialog::kWidth;
const engine::Rect kBoxCapInsets{20, 20, 60, 40};
const engine::Rect kButtonCapInsets{10, 10, 10, 10};
const engine::Rect kSeparatorRect{5, 15, 20, 1};
const engine::Size kButtonSize{200, 70};
const engine::Color4B kTitleColour{19, 117, 207, 255};
const engine::Color4B kMessageColour{0, 0, 0, 255};
constexpr float kButtonY = 55;
// Two buttons sit at x 210 and 430; being 200 wide, they leave a gap of 20.
constexpr float kButtonSpread = 110;

engine::Label* centredLabel(const std::string& text, const engine::Size& dimensions) {
    return engine::Label::createWithTTF(text, fonts::kArial, Dialog::kTextSize, dimensions,
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
}

// Called afresh for each state of each button, since a node can have only one parent.
engine::Scale9Sprite* buttonImage(int imageId) {
    engine::Scale9Sprite* image = MySprite::createUiScale(kButtonCapInsets, imageId);
    image->setContentSize(kButtonSize);
    return image;
}
}  // namespace

Dialog* Dialog::create(const std::string& title, const std::string& message, const std::string& buttonText,
                       const engine::MenuCallback& callback) {
    return engine::handOut(new (std::nothrow) Dialog(),
                           [&](Dialog& dialog) { return dialog.init(title, message, buttonText, callback); });
}

Dialog* Dialog::create(const std::string& title, const std::string& message, const std::string& text1,
                       const engine::MenuCallback& callback1, const std::string& text2,
                       const engine::MenuCallback& callback2) {
    return engine::handOut(new (std::nothrow) Dialog(), [&](Dialog& dialog) {
        return dialog.init(title, message, text1, callback1, text2, callback2);
    });
}

bool Dialog::init(const std::string& title, const std::string& message, const std::string& buttonText,
                  const engine::MenuCallback& callback) {
    // The single button uses the middle slot, matching kTagSingle in callbackOf.
    _onButton2 = callback;
    return build(title, message, {{kTagSingle, buttonText, W / 2}});
}

bool Dialog::init(const std::string& title, const std::string& message, const std::string& text1,
                  const engine::MenuCallback& callback1, const std::string& text2,
                  const engine::MenuCallback& callback2) {
    _onButton1 = callback1;
    _onButton3 = callback2;
    return build(title, message, {{kTagLeft, text1, W / 2 - kButtonSpread}, {kTagRight, text2, W / 2 + kButtonSpread}});
}

bool Dialog::build(const std::string& title, const std::string& message, const std::vector<Button>& buttons) {
    if (!BaseDialog::init()) return false;

    engine::Scale9Sprite* box = MySprite::createUiScale(kBoxCapInsets, img::kBgPopup);
    addChild(box);

    // Space above the message, part of it added with the rest below: 10 without a title, 80 with
    // one.
    float height = 10;
    if (!title.empty()) {
        _title = centredLabel(title, {W - 30, 60});
        _title->setTextColor(kTitleColour);
        addChild(_title);
        height = 80;
        _separator = MySprite::create(img::kBtBg2, kSeparatorRect);
        // Stretches the 20-wide strip 31.8 times to 636, leaving 2 free at each side.
        _separator->setScaleX((W - 4) / kSeparatorRect.size.width);
        addChild(_separator);
    }

    // A height of 0 lets the label grow with its wrapped lines; the height is read back below.
    _message = centredLabel(message, {W - 30, 0});
    // Anchored at its top edge, so longer text extends downwards from a fixed distance below the
    // title.
    _message->setAnchorPoint({0.5f, 1});
    _message->setTextColor(kMessageColour);
    addChild(_message);
    // A message 100 high makes the box 310 high with a title and 240 without.
    height += _message->getContentSize().height + 40 + 90;

    _menu = engine::Menu::create();
    for (const Button& button : buttons) {
        // The menu is this dialog's child, so its items never outlive the dialog.
        auto* item = engine::MenuItemSprite::create(buttonImage(img::kBtBg1), buttonImage(img::kBtBg2),
                                                    [this](engine::Ref* sender) { onClickBt(sender); });
        item->setTag(button.tag);
        item->setPosition(button.x, kButtonY);
        engine::Label* text = engine::Label::createWithTTF(button.text, fonts::kArial, kTextSize);
        text->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
        item->addChild(text);
        _menu->addChild(item);
    }
    // Puts the menu's origin on the box's lower left corner, so item positions are box
    // coordinates.
    _menu->setAnchorPoint({0, 0});
    _menu->setPosition(0, 0);
    addChild(_menu);

    // Positions wait until the final height is known, as they count down from the top. At height
    // 310 the title is at 270, the separator at 230 and the message runs from 210 down to 110.
    // Without a title, height 240 gives the message the same 210 to 110.
    if (_title) {
        _title->setPosition(W / 2, height - 40);
        _message->setPosition(W / 2, height - 100);
        _separator->setPosition(W / 2, height - 80);
    } else {
        _message->setPosition(W / 2, height - 30);
    }
    box->setPosition(W / 2, height / 2);
    box->setContentSize({W, height});
    setContentSize({W, height});
    setAnchorPoint({0, 0});
    // The anchor is the lower left corner, so half the size is taken off the screen centre (360,
    // 600): a box 310 high goes to (40, 445).
    setPosition(360 - W / 2, 600 - height / 2);

    _cancelAble = true;
    return true;
}

void Dialog::setTitle(const std::string& text) {
    // A dialog built with an empty title has no label, and the call then does nothing.
    if (_title) _title->setString(text);
}

void Dialog::setMessage(const std::string& text) { _message->setString(text); }

void Dialog::setCancelAble(bool cancelAble) {
    _cancelAble = cancelAble;
    // The screen stack's back rule asks the base flag: keep both rules in step.
    setIscancel(cancelAble);
}

// Points into this dialog's members, so the result is valid only while the dialog lives; null for
// an unknown tag.
engine::MenuCallback* Dialog::callbackOf(int tag) {
    switch (tag) {
        case kTagLeft: return &_onButton1;
        case kTagSingle: return &_onButton2;
        case kTagRight: return &_onButton3;
        default: return nullptr;
    }
}

void Dialog::onClickBt(engine::Ref* sender) {
    // The call-back may drop the last outside reference; stay alive until this call ends.
    engine::RefPtr<Dialog> keep(this);
    const engine::MenuCallback* callback = callbackOf(static_cast<engine::Node*>(sender)->getTag());
    // An unknown tag leaves the dialog open, whereas a known tag with an empty call-back still
    // closes it.
    if (!callback) return;
    // Passes the dialog, not the pressed item, as the sender.
    if (*callback) (*callback)(this);
    dismiss();
}

bool Dialog::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_cancelAble || !isVisible()) return false;
    // In node space the box starts at (0, 0), so comparing with the content size is enough; the
    // edges count as inside.
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    const bool inside = at.x >= 0 && at.x <= size.width && at.y >= 0 && at.y <= size.height;
    if (inside) return false;
    // Closes as soon as the touch begins, without waiting for its end. No member is used
    // afterwards, as the dialog may be gone.
    dismiss();
    return true;
}

void Dialog::onKeyReleased(engine::KeyCode key, engine::Event*) {
    // Only Back counts here; Backspace does nothing.
    if (key == engine::KeyCode::Back && _cancelAble) dismiss();
}

void Dialog::dismiss() { leaveStack(); }
