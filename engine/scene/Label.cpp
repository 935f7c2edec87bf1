/*
 * Turns a string into a textured quad in two stages. relayout() measures and breaks the text and
 * sets the content size; getTexture() later paints the stored layout and keeps the result. Setters
 * that change measurements call relayout(), which also marks the texture dirty, while colour and
 * alignment setters only mark it dirty. draw() fetches the texture through getTexture(), so
 * several changes between two frames cost one painting.
 */
#include "engine/scene/Label.h"

#include <cmath>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TriangleList.h"

namespace engine {
namespace {

// Rounds up so that a partly covered pixel still gets a place: 20.4 becomes 21. Negative lengths
// become 0.
int pixels(float length) { return std::max(0, static_cast<int>(std::ceil(length))); }

}  // namespace

Label::Label() { _anchorPoint = Vec2(0.5f, 0.5f); }

Label* Label::create() { return handOut(new (std::nothrow) Label(), &Label::init); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return handOut(new (std::nothrow) Label(), &Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlignment,
                   vAlignment);
}

// Succeeds even when the font is missing: the label then has an empty layout and hasFont() tells
// the caller. A negative dimension is stored as given and counts as unset, because relayout()
// tests for > 0.
bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    _text = text;
    _fontFile = fontFile;
    _fontSize = fontSize;
    _font = FontCache::getInstance().getFont(fontFile, fontSize);
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    relayout();
    return true;
}

// Depends on the outline font and not on the width alone, so no room is reserved for an outline
// that cannot be painted.
int Label::padding() const { return _outlineFont ? _outlineWidth : 0; }

void Label::relayout() {
    _textureDirty = true;
    const int pad = padding();
    if (_font) {
        // The outline takes its share of a fixed box on both sides: a box 200 wide with a padding
        // of 3 wraps at 194. The maximum line width counts only when the box has no width.
        const float wrapWidth = _dimensions.width > 0 ? _dimensions.width - 2.f * static_cast<float>(pad) : _maxLineWidth;
        const Font& font = *_font;
        _layout = TextLayout::make(
            _text, [&font](const std::string& line) { return font.measureWidth(line); }, font.getLineHeight(),
            wrapWidth, _lineBreakWithoutSpace);
    } else {
        _layout = TextLayout();
    }
    const bool empty = _layout.lines.empty();
    // A text 100 wide with a padding of 3 needs 106. Without lines the size is 0, so an outlined
    // empty label does not keep a strip of bare padding.
    const float fitWidth = empty ? 0.f : static_cast<float>(_layout.textWidth + 2 * pad);
    const float fitHeight = empty ? 0.f : static_cast<float>(_layout.textHeight + 2 * pad);
    setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : fitWidth,
                        _dimensions.height > 0 ? _dimensions.height : fitHeight));
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    _textureDirty = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    _outlineWidth = std::max(0, width);
    // The outlined glyphs come from a second font of the same file and size. This needs _font, so
    // it takes effect only after initWithTTF(). The padding changes with it, hence the new layout
    // below.
    _outlineFont = _outlineWidth > 0 && _font ? FontCache::getInstance().getFont(_fontFile, _fontSize, _outlineWidth)
                                              : nullptr;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    _hAlignment = alignment;
    _textureDirty = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    _vAlignment = alignment;
    _textureDirty = true;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    _textureDirty = true;
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(0.f, width);
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    if (breakWithoutSpace == _lineBreakWithoutSpace) return;
    _lineBreakWithoutSpace = breakWithoutSpace;
    relayout();
}

Texture2D* Label::getTexture() {
    if (!_textureDirty) return _texture.get();
    // Cleared before painting, so an attempt that yields no texture is not repeated in each frame
    // but only after the next change.
    _textureDirty = false;
    _texture.reset();
    const int width = pixels(_contentSize.width), height = pixels(_contentSize.height);
    if (!_font || _layout.lines.empty() || width == 0 || height == 0) return nullptr;
    const TextPaint paint{_textColor, _outlineColor, _outlineFont, _hAlignment, _vAlignment};
    _texture = Texture2D::createWithImage(rasterizeText(_layout, *_font, paint, width, height, padding()));
    if (_texture) reportClipping(*_texture);
    return _texture.get();
}

// A texture smaller than the requested pixel size means that text was cut off. The flag is never
// reset, so a label logs this once however often it is repainted.
void Label::reportClipping(const Texture2D& texture) {
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    if (_clippingReported || (width >= pixels(_contentSize.width) && height >= pixels(_contentSize.height))) return;
    _clippingReported = true;
    log("Label: text of %d x %d pixels is clipped to %d x %d, the largest texture the renderer takes",
        pixels(_contentSize.width), pixels(_contentSize.height), width, height);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    // With a content height of 20.4 the texture is 21 high and the quad starts at y = -0.6, so the
    // rounding hangs out below the box.
    const Rect box(Vec2(), Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
    // The texture is whole pixels; its top row lines up with the top of the content box.
    const Rect placed(0, _contentSize.height - box.size.height, box.size.width, box.size.height);
    // The text colour is already in the texture; the displayed colour and opacity only tint the
    // quad, so fading a label does not repaint it.
    drawQuad(renderer, nodeToWorld, placed, UvRect{}, displayedColor4B(_displayedColor, _displayedOpacity), texture,
             _blend);
}

}  // namespace engine
