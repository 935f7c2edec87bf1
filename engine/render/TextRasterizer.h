#pragma once
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

// Paints laid-out text into an image of the label's box.
struct TextPaint {
    Color4B textColor{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 0};
    // Outlined rendering of the same face, or null for no outline.
    const Font* outlineFont = nullptr;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

// The text sits inside a box `padding` pixels from each edge (room for the outline); the image is
// the box, cut at its right and bottom to the largest texture the renderer takes. Text outside the
// image is cut off and never rendered.
Image rasterizeText(const TextLayout& layout, const Font& font, const TextPaint& paint, int boxWidth, int boxHeight,
                    int padding);

}  // namespace engine
