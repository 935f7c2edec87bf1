/*
 * Keeps the typed text apart from what the label draws. Setters and keyboard calls first store
 * their change, then showText() works out the label's string and colour afresh from the stored
 * fields. setString(), insertText() and deleteBackward() each change _input and _charCount
 * together, since secret entry draws from the count alone.
 */
#include "engine/ui/TextFieldTTF.h"

#include <new>
#include <string_view>

#include "engine/base/HandOut.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

std::string repeated(const char* piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size(), TextHAlignment::Left, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    return handOut(new (std::nothrow) TextFieldTTF(), &TextFieldTTF::initWithPlaceHolder, placeholder, dimensions,
                   alignment, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName, float fontSize) {
    // The label must be set up before showText() writes to it.
    if (!initWithTTF("", fontName, fontSize, dimensions, alignment, TextVAlignment::Top)) return false;
    _placeholder = sanitizedUtf8(placeholder);
    showText();
    return true;
}

void TextFieldTTF::showText() {
    const bool empty = _input.empty();
    // The Label:: prefix matters: this class's own setTextColor() and setString() call showText(),
    // so unqualified calls would recurse without end.
    Label::setTextColor(empty ? _placeholderColor : _inputColor);
    if (empty) {
        Label::setString(_placeholder);
    } else {
        // The count is in characters: "né" is 3 bytes but shows 2 bullets.
        Label::setString(_secure ? repeated(kSecretBullet, _charCount) : _input);
    }
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    _placeholder = sanitizedUtf8(placeholder);
    showText();
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
    _placeholderColor = color;
    showText();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
    _inputColor = color;
    showText();
}

void TextFieldTTF::setSecureTextEntry(bool secure) {
    _secure = secure;
    showText();
}

void TextFieldTTF::setString(const std::string& text) {
    _input = sanitizedUtf8(text);
    _charCount = utf8CharacterCount(_input);
    showText();
}

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    if (!text) return;
    const std::string_view typed(text, length);
    const std::size_t newline = typed.find('\n');
    // "ab\ncd" inserts "ab" and drops "cd"; without a newline, npos makes substr take the whole
    // text.
    const std::string inserted = sanitizedUtf8(typed.substr(0, newline));
    if (!inserted.empty()) {
        _input += inserted;
        _charCount += utf8CharacterCount(inserted);
        showText();
    }
    // Detaching comes last, so text before the newline is already stored and shown; a lone newline
    // inserts nothing but still detaches.
    if (newline != std::string_view::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    // On empty text the unsigned _charCount would wrap below zero.
    if (_input.empty()) return;
    _input.resize(utf8LengthWithoutLastCharacter(_input));
    --_charCount;
    showText();
}

}  // namespace engine
