/*
 * Builds a framed text box and keeps its text and cursor in place. A create call stores the
 * settings, then init() makes the frames, the field and the cursor for the kind that multi
 * selects: one line inside a scroll view, or a block with a fixed number of lines.
 * updatePosition() then lays out the matching kind from the field's current text. Layout skips a
 * hidden cursor, so setFocus() and the string setters show it before they lay out.
 */
#include "widgets/TextFieldLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {

// The frames stretch everything but a 10-texel border.
const engine::Rect kFrameCapInsets(10, 10, 10, 10);
constexpr float kPaddingShare = 0.4f;  // of a line, above and below the one-line field
constexpr float kBlockMargin = 10;     // the block box keeps this much beyond one line free

}  // namespace

TextFieldLayer* TextFieldLayer::create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                       float width, engine::TextHAlignment alignment, const std::string& bgImage,
                                       const std::string& bgFocusImage, const engine::Color4B& placeHolderColor,
                                       const engine::Color4B& textColor) {
    auto* made = new (std::nothrow)
        TextFieldLayer(placeHolder, fontName, fontSize, bgImage, bgFocusImage, placeHolderColor, textColor);
    // The allocation does not throw, so made may be null here. init() reads width and alignment,
    // so both are set before it runs.
    return engine::handOut(made, [&](TextFieldLayer& layer) {
        layer.width = width;
        layer.alignment = alignment;
        return layer.init();
    });
}

TextFieldLayer* TextFieldLayer::create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                       const engine::Size& size, const std::string& bgImage,
                                       const std::string& bgFocusImage, const engine::Color4B& placeHolderColor,
                                       const engine::Color4B& textColor) {
    auto* made = new (std::nothrow)
        TextFieldLayer(placeHolder, fontName, fontSize, bgImage, bgFocusImage, placeHolderColor, textColor);
    // multi must be set before init(), which branches on it. alignment keeps its default Left, and
    // layoutBlock() relies on that when it places the cursor from the field's left edge.
    return engine::handOut(made, [&](TextFieldLayer& layer) {
        layer.width = size.width;
        layer.multi = true;
        layer.size = size;
        return layer.init();
    });
}

TextFieldLayer::TextFieldLayer(const std::string& placeHolder, const std::string& fontName, float fontSize,
                               const std::string& bgImage, const std::string& bgFocusImage,
                               const engine::Color4B& placeHolderColor, const engine::Color4B& textColor)
    : placeHolder(placeHolder),
      fontName(fontName),
      fontSize(fontSize),
      bgImage(bgImage),
      bgFocusImage(bgFocusImage),
      placeHolderColor(placeHolderColor),
      textColor(textColor) {}

bool TextFieldLayer::init() {
    if (!Layer::init()) return false;
    if (!(multi ? initBlock() : initSingleLine())) return false;
    // Layout comes before hiding because it skips a hidden cursor. The box then starts without
    // focus.
    updatePosition();
    cursor->setVisible(false);
    return true;
}

bool TextFieldLayer::makeField(bool block) {
    textField = block ? TextFieldExTTF::textFieldWithPlaceHolderExtra(placeHolder, fontName, fontSize, this)
                      : TextFieldExTTF::textFieldWithPlaceHolder(placeHolder, fontName, fontSize, this);
    if (!textField) return false;
    textField->setColorSpaceHolder(placeHolderColor);
    textField->setTextColor(textColor);
    textField->setAnchorPoint(engine::Vec2(0, 0));
    lineHeight = measureLineHeight();
    return true;
}

// Measures a real letter and empties the field again. setString() is used rather than
// insertText(), so the character limit plays no part.
float TextFieldLayer::measureLineHeight() {
    textField->setString("a");
    const float height = textField->getContentSize().height;
    textField->setString("");
    return height;
}

void TextFieldLayer::makeFrames(const engine::Size& frameSize) {
    // A missing image leaves that frame out rather than the box.
    bgNormal = engine::Scale9Sprite::create(kFrameCapInsets, bgImage);
    bgFocus = engine::Scale9Sprite::create(kFrameCapInsets, bgFocusImage);
    for (engine::Scale9Sprite* frame : {bgNormal, bgFocus}) {
        if (!frame) continue;
        frame->setPreferredSize(frameSize);
        frame->setAnchorPoint(engine::Vec2(0, 0));
        frame->setPosition(0, 0);
        addChild(frame);
    }
    if (bgFocus) bgFocus->setVisible(false);
}

void TextFieldLayer::makeCursor(float height) {
    cursor = engine::LayerColor::create(textColor, kCursorWidth, height);
    cursor->setAnchorPoint(engine::Vec2(0, 0));
    // One blink lasts 2 seconds: 0.5 fading in, 1 waiting, 0.5 fading out.
    auto* blink = engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1),
                                           engine::FadeOut::create(0.5f));
    cursor->runAction(engine::RepeatForever::create(blink));
    addChild(cursor, 1);
}

bool TextFieldLayer::initSingleLine() {
    if (!makeField(false)) return false;
    // The measured line, not the placeholder, sets the heights: an empty placeholder has none.
    const float pad = kPaddingShare * lineHeight;
    // makeField() had to run first, as its measured line sets the height: a line of 30 gives pad
    // 12 and a box 54 high.
    setContentSize(engine::Size(width, lineHeight + 2 * pad));
    makeFrames(getContentSize());
    scrollView = engine::ScrollView::create(engine::Size(width - 2 * kInset, lineHeight));
    scrollView->setDirection(engine::ScrollDirection::Horizontal);
    scrollView->setAnchorPoint(engine::Vec2(0, 0));
    scrollView->setPosition(kInset, pad);
    // With touch off, the text moves only when layoutSingleLine() places the field.
    scrollView->setTouchEnabled(false);
    scrollView->getContainer()->addChild(textField);
    addChild(scrollView);
    makeCursor(lineHeight);
    return true;
}

bool TextFieldLayer::initBlock() {
    setContentSize(size);
    makeFrames(size);
    if (!makeField(true)) return false;
    // At least one line, however small the box.
    const float lines = std::max(1.0f, std::floor((size.height - lineHeight - kBlockMargin) / lineHeight));
    // In a box 200 high with a line of 30, floor((200 - 30 - 10) / 30) gives 5 lines, so the field
    // is 150 high and sits at y 25. At height 60 the floor gives 0 and one line is kept.
    textField->setDimensions(size.width - 2 * kInset, lines * lineHeight);
    textField->setPosition(kInset, (size.height - lines * lineHeight) / 2);
    addChild(textField);
    makeCursor(lineHeight);
    return true;
}

void TextFieldLayer::setCursorBlinking(bool blinking) {
    if (blinking) {
        cursor->resume();
        return;
    }
    // The pause can catch the blink in mid-fade; without the full opacity set next, the cursor
    // could stay faint while text is typed.
    cursor->pause();
    cursor->setOpacity(255);
}

void TextFieldLayer::updatePosition() {
    if (multi) {
        layoutBlock();
    } else {
        layoutSingleLine();
    }
}

void TextFieldLayer::layoutSingleLine() {
    const float tw = textField->getContentSize().width;
    const float avail = width - 2 * kInset;
    if (tw <= avail) {
        scrollView->setContentSize(engine::Size(avail, lineHeight));
        const float free = avail - tw;
        // A box 300 wide has avail 260. Text 100 wide leaves free 160, so x is 0, 80 or 160 for
        // left, centre or right.
        const float x = alignment == engine::TextHAlignment::Left ? 0 : alignment == engine::TextHAlignment::Center ? free / 2 : free;
        textField->setPosition(x, 0);
    } else {
        // The end of the text stays in view.
        scrollView->setContentSize(textField->getContentSize());
        // Text 300 wide in a view of 260 gets x -40: its right end meets the view's right edge and
        // its start is clipped.
        textField->setPosition(avail - tw, 0);
    }
    if (!cursor || !cursor->isVisible()) return;
    const engine::Vec2 view = scrollView->getPosition();
    if (!textField->getString().empty()) {
        // The field's position is relative to the scroll view, the cursor's to the layer, so the
        // view's offset is added. Text 300 wide in a box of 300 puts the cursor at 20 - 40 + 300 +
        // 1 = 281, just past the view but still inside the inset.
        cursor->setPosition(view.x + textField->getPositionX() + tw + 1, view.y);
        setCursorBlinking(false);
        return;
    }
    // While the text is empty the field's width is that of the placeholder, so tw cannot place the
    // cursor. The alignment does: at 20, 150 or 280 in a box 300 wide.
    const float x = alignment == engine::TextHAlignment::Left ? kInset : alignment == engine::TextHAlignment::Center ? width / 2 : width - kInset;
    cursor->setPosition(x, view.y);
    setCursorBlinking(true);
}

// Places just the cursor; initBlock() has already fixed the field's position and size.
void TextFieldLayer::layoutBlock() {
    if (!cursor || !cursor->isVisible()) return;
    const engine::Vec2 field = textField->getPosition();
    const float top = field.y + textField->getContentSize().height;
    const float cursorHeight = cursor->getContentSize().height;
    if (textField->getString().empty()) {
        cursor->setPosition(kInset, top - cursorHeight);
        setCursorBlinking(true);
        return;
    }
    // After the end of the last line.
    const int lines = std::max(1, textField->getStringNumLines());
    // lines is at least 1, so the unsigned index cannot wrap around.
    const float lastLineWidth = static_cast<float>(textField->getLineWidth(static_cast<std::size_t>(lines - 1)));
    // Lines count down from the field's top. With top 175 and a cursor 30 high, the third line
    // gives y 175 - 90 = 85.
    cursor->setPosition(field.x + lastLineWidth + 1, top - cursorHeight * static_cast<float>(lines));
    setCursorBlinking(false);
}

void TextFieldLayer::setMaxChar(int n) { textField->setMaxChar(n); }

void TextFieldLayer::setActionDone(TextFieldExTTF::ActionDone callback) { textField->setActionDone(std::move(callback)); }

void TextFieldLayer::clearText() { textField->clearText(); }

// A hidden box returns before setFocus(), so its focus state stays as it was. Opening the keyboard
// is left to the caller.
bool TextFieldLayer::onTouch(const engine::Vec2& point) {
    if (!isVisible()) return false;
    const engine::Vec2& origin = getPosition();
    const engine::Size& box = getContentSize();
    const bool inside = point.x > origin.x && point.x < origin.x + box.width && point.y > origin.y &&
                        point.y < origin.y + box.height;
    setFocus(inside);
    return inside;
}

// Either frame may be null, but the cursor must exist, so this needs a box whose init() succeeded.
void TextFieldLayer::setFocus(bool focus) {
    if (bgFocus) bgFocus->setVisible(focus);
    if (bgNormal) bgNormal->setVisible(!focus);
    cursor->setVisible(focus);
    // The cursor was not placed while hidden.
    if (focus) updatePosition();
}

void TextFieldLayer::setPassword() {
    textField->setSecureTextEntry(true);
    // Masked characters can differ in width from the text, so the field and cursor are placed
    // anew.
    updatePosition();
}

void TextFieldLayer::setString(const std::string& text) {
    const bool cursorShown = cursor->isVisible();
    // The edit makes the field call for a new layout, which would skip a hidden cursor. It is
    // shown for that time, then gets its former visibility back.
    cursor->setVisible(true);
    textField->insertText(text.data(), text.size());
    cursor->setVisible(cursorShown);
}

void TextFieldLayer::setNewString(const std::string& text) {
    const bool cursorShown = cursor->isVisible();
    cursor->setVisible(true);
    // Clearing first makes this a replacement, while setString() adds to the text already there.
    // It also frees the whole limit for the new text.
    textField->setString("");
    textField->insertText(text.data(), text.size());
    // Laid out explicitly, so the result is right for an empty `text` too.
    updatePosition();
    cursor->setVisible(cursorShown);
}
