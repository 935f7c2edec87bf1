#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

// Text in a TrueType font (SDL2_ttf), sized in design units. The content size is the measured
// text (plus the outline on each side), or the dimensions where they are set; the text is aligned
// inside. Lines break at '\n' and, given a width, wherever they would grow wider. Measuring
// needs no display; the text is only painted into a texture when first drawn after a change.
// Fonts come from FontCache, read through FileUtils. A font that cannot be opened is logged and
// leaves the label empty. The anchor is the centre.
class Label : public Node {
public:
    static Label* create();
    // `dimensions` 0 on an axis means "fit the text" on that axis.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    bool hasFont() const { return _font != nullptr; }

    // The glyphs' own colour, tinted further by the node's colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // An outline `width` units wide around every glyph; 0 removes it.
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(_outlineColor, 0); }
    int getOutlineWidth() const { return _outlineWidth; }

    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment alignment) { setHorizontalAlignment(alignment); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // A fixed box: the width wraps the text, the height cuts it off; 0 fits the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    // Wraps lines wider than this (0: no wrapping) while the box still fits the text.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // Breaks lines between any two characters instead of only at spaces.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return _lineBreakWithoutSpace; }

    int getStringNumLines() const { return static_cast<int>(_layout.lines.size()); }
    int getLineHeight() const { return _layout.lineHeight; }
    // Width of line `index` of the laid-out text; 0 past the last line.
    int getLineWidth(std::size_t index) const { return index < _layout.lineWidths.size() ? _layout.lineWidths[index] : 0; }
    // The painted text (made on demand); null while there is nothing to show. Never larger than
    // the largest texture the renderer takes: text past it is clipped, which is logged once.
    Texture2D* getTexture();

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label();

private:
    void relayout();
    int padding() const;
    void reportClipping(const Texture2D& texture);

    std::string _text;
    std::string _fontFile;
    float _fontSize = 0;
    const Font* _font = nullptr;  // owned by FontCache
    const Font* _outlineFont = nullptr;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _outlineColor{0, 0, 0, 0};
    int _outlineWidth = 0;
    TextHAlignment _hAlignment = TextHAlignment::Left;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    Size _dimensions;
    float _maxLineWidth = 0;
    bool _lineBreakWithoutSpace = false;
    BlendMode _blend = BlendMode::Alpha;

    TextLayout _layout;
    RefPtr<Texture2D> _texture;
    bool _textureDirty = true;
    bool _clippingReported = false;
};

}  // namespace engine
