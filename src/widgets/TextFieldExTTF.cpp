#include "widgets/TextFieldExTTF.h"

#include <new>
#include <string_view>

#include "engine/base/HandOut.h"
#include "engine/base/Utf8.h"
#include "widgets/TextFieldLayer.h"

TextFieldExTTF* TextFieldExTTF::textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                         float fontSize, TextFieldLayer* layer) {
    return engine::handOut(new (std::nothrow) TextFieldExTTF(), [&](TextFieldExTTF& field) {
        if (!field.initWithPlaceHolder("", engine::Size(), engine::TextHAlignment::Left, fontName, fontSize))
            return false;
        if (!placeHolder.empty()) field.setPlaceHolder(placeHolder);
        field.layer = layer;
        return true;
    });
}

TextFieldExTTF* TextFieldExTTF::textFieldWithPlaceHolderExtra(const std::string& placeHolder,
                                                              const std::string& fontName, float fontSize,
                                                              TextFieldLayer* layer) {
    return textFieldWithPlaceHolder(placeHolder, fontName, fontSize, layer);
}

void TextFieldExTTF::updateLayer() {
    if (layer) layer->updatePosition();
}

void TextFieldExTTF::clearText() {
    setString("");
    updateLayer();
}

void TextFieldExTTF::pressEnter() {
    if (actionDone) {
        // A copy: the call-back may replace itself or close what holds the field.
        const ActionDone done = actionDone;
        done(getString());
        return;
    }
    if (layer) layer->setFocus(false);
    detachWithIME();
}

void TextFieldExTTF::insertText(const char* text, std::size_t length) {
    if (!text) return;
    const std::string_view typed(text, length);
    const std::size_t newline = typed.find('\n');
    std::string inserted = engine::sanitizedUtf8(typed.substr(0, newline));
    if (maxChar >= 0) {
        // Never more than the limit, however much arrives at once.
        const std::size_t room = getCharCount() >= static_cast<std::size_t>(maxChar) ? 0 : static_cast<std::size_t>(maxChar) - getCharCount();
        inserted.resize(engine::utf8PrefixLength(inserted, room));
    }
    if (!inserted.empty()) {
        TextFieldTTF::insertText(inserted.data(), inserted.size());
        updateLayer();
    }
    if (newline != std::string_view::npos) pressEnter();
}

void TextFieldExTTF::deleteBackward() {
    TextFieldTTF::deleteBackward();
    updateLayer();
}

void TextFieldExTTF::didDetachWithIME() {
    if (layer) layer->setFocus(false);
}
