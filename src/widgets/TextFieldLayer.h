#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Layer.h"
#include "widgets/TextFieldExTTF.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
class ScrollView;
}  // namespace engine

// A framed box holding one text field: one line (clipped by a scroll view so the end of a long
// text stays in view) or a fixed block of lines. With focus it shows its focus frame and a blinking
// cursor. Its origin is its position (a layer); its size is the box.
class TextFieldLayer : public engine::Layer {
public:
    // A one-line box `width` wide, as high as a line of the font plus padding.
    static TextFieldLayer* create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                  float width, engine::TextHAlignment alignment, const std::string& bgImage,
                                  const std::string& bgFocusImage, const engine::Color4B& placeHolderColor,
                                  const engine::Color4B& textColor);
    // A block box of `size`, left aligned.
    static TextFieldLayer* create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                  const engine::Size& size, const std::string& bgImage,
                                  const std::string& bgFocusImage, const engine::Color4B& placeHolderColor,
                                  const engine::Color4B& textColor);
    bool init() override;

    void setMaxChar(int n);
    void setActionDone(TextFieldExTTF::ActionDone callback);
    void clearText();
    // Places the field and, while it shows, the cursor after an edit.
    void updatePosition();
    // `point` in the parent's space: inside the box (edges excluded) it takes focus and answers
    // true, elsewhere it loses focus; a hidden box answers false.
    bool onTouch(const engine::Vec2& point);
    TextFieldExTTF* getTextFieldTTF() const { return textField; }
    void setFocus(bool focus);
    void setPassword();
    // Types `text` through the field (limit and Enter apply).
    void setString(const std::string& text);
    // Replaces the whole text (the limit applies).
    void setNewString(const std::string& text);
    bool isMulti() const { return multi; }

    engine::LayerColor* getCursor() const { return cursor; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Scale9Sprite* getBgNormal() const { return bgNormal; }
    engine::Scale9Sprite* getBgFocus() const { return bgFocus; }

    // The cursor is this wide; the field sits this far in from each side.
    static constexpr float kCursorWidth = 2;
    static constexpr float kInset = 20;

protected:
    TextFieldLayer(const std::string& placeHolder, const std::string& fontName, float fontSize,
                   const std::string& bgImage, const std::string& bgFocusImage,
                   const engine::Color4B& placeHolderColor, const engine::Color4B& textColor);

private:
    bool initSingleLine();
    bool initBlock();
    bool makeField(bool block);
    float measureLineHeight();
    void makeFrames(const engine::Size& size);
    void makeCursor(float height);
    void layoutSingleLine();
    void layoutBlock();
    // Holds the cursor still and solid while text is being typed, or lets it blink.
    void setCursorBlinking(bool blinking);

    std::string placeHolder;
    std::string fontName;
    float fontSize = 0;
    float width = 0;
    engine::TextHAlignment alignment = engine::TextHAlignment::Left;
    std::string bgImage;
    std::string bgFocusImage;
    engine::Scale9Sprite* bgNormal = nullptr;  // children: the layer keeps them
    engine::Scale9Sprite* bgFocus = nullptr;
    TextFieldExTTF* textField = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::LayerColor* cursor = nullptr;
    engine::Color4B placeHolderColor;
    engine::Color4B textColor;
    bool multi = false;
    engine::Size size;
    float lineHeight = 0;
};
