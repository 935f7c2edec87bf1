#pragma once
#include <cstddef>
#include <string>

#include "engine/core/IMEDelegate.h"
#include "engine/scene/Label.h"

namespace engine {

// A label the system keyboard types into. While its text is empty it shows the placeholder in the
// placeholder colour; otherwise the text in the text colour, or one bullet per character in
// secret entry. The text is UTF-8 throughout: what is typed or set is kept well-formed, and
// deleting removes one whole character. getString() and setString() act on the typed text, which
// the label's own accessors (reached through a Label pointer) do not see.
class TextFieldTTF : public Label, public IMEDelegate {
public:
    static constexpr const char* kSecretBullet = "\xE2\x80\xA2";  // U+2022

    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    // A fixed box: `dimensions` wraps and cuts the text as a label's do.
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setColorSpaceHolder(const Color4B& color);
    const Color4B& getColorSpaceHolder() const { return _placeholderColor; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _inputColor; }
    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return _secure; }

    void setString(const std::string& text);
    const std::string& getString() const { return _input; }
    // Characters typed (not bytes).
    std::size_t getCharCount() const { return _charCount; }

    // Appends the text up to its first newline; a newline (the Enter key) then detaches the field.
    void insertText(const char* text, std::size_t length) override;
    // Removes the last character.
    void deleteBackward() override;

protected:
    TextFieldTTF() = default;

private:
    void showText();

    std::string _input;
    std::size_t _charCount = 0;
    std::string _placeholder;
    Color4B _placeholderColor{127, 127, 127, 255};
    Color4B _inputColor{255, 255, 255, 255};
    bool _secure = false;
};

}  // namespace engine
