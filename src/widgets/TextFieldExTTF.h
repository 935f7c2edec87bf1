#pragma once
#include <functional>
#include <string>

#include "engine/ui/TextFieldTTF.h"

class TextFieldLayer;

// The text field inside a TextFieldLayer: limits the number of characters, turns the Enter key
// into a done call-back (or, without one, into leaving the box and closing the keyboard) and has
// its box lay itself out again after every edit. The box loses focus whenever the keyboard stops
// typing into the field.
class TextFieldExTTF : public engine::TextFieldTTF {
public:
    using ActionDone = std::function<void(const std::string& text)>;

    // Null when the engine cannot make the field.
    static TextFieldExTTF* textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                    float fontSize, TextFieldLayer* layer);
    // The same; the block box uses this one.
    static TextFieldExTTF* textFieldWithPlaceHolderExtra(const std::string& placeHolder, const std::string& fontName,
                                                         float fontSize, TextFieldLayer* layer);

    // Fields take names and short messages; a pasted document stops at the default. -1: no limit.
    static constexpr int kDefaultMaxChar = 1000;
    void setMaxChar(int n) { maxChar = n; }
    int getMaxChar() const { return maxChar; }
    void setActionDone(ActionDone callback) { actionDone = std::move(callback); }
    // Empties the text (the placeholder shows again) and lays the box out.
    void clearText();

    // A newline is the Enter key and is never inserted; the rest is inserted up to the limit.
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    // However the keyboard let go of the field (the back key closes it too), its box loses focus.
    void didDetachWithIME() override;

protected:
    TextFieldExTTF() = default;

private:
    void pressEnter();
    void updateLayer();

    TextFieldLayer* layer = nullptr;  // the box that owns the field
    int maxChar = kDefaultMaxChar;
    ActionDone actionDone;
};
