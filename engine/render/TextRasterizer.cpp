/*
 * Paints laid-out text into a transparent RGBA image, with an optional outline beneath the fill.
 * For each line it takes the position from the layout, skips the line if it lies above or below
 * the image, cuts off what runs past the right edge, and has the fonts render the rest as
 * coverage. That coverage is blended into the canvas pixel by pixel, clipped at the edges, and the
 * canvas is finally moved into the image.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/render/Font.h"
#include "engine/render/TextureLimits.h"

#include <algorithm>

namespace engine {
namespace {

// Straight-alpha "over" of `color` with coverage `alpha` onto the pixel at `dst`.
void blendOver(std::uint8_t* dst, const Color4B& color, std::uint8_t alpha) {
    const float sa = static_cast<float>(alpha) / 255.f * static_cast<float>(color.a) / 255.f;
    // Also keeps `outA` above zero for the division in `mix`, even on a fully transparent pixel.
    if (sa <= 0) return;
    const float da = static_cast<float>(dst[3]) / 255.f;
    const float outA = sa + da * (1 - sa);
    const auto mix = [&](std::uint8_t s, std::uint8_t d) {
        // Dividing by `outA` keeps the stored colour free of alpha: on a transparent pixel the
        // text colour arrives unchanged. Black at coverage 128 over opaque white gives 127.
        return static_cast<std::uint8_t>((static_cast<float>(s) * sa + static_cast<float>(d) * da * (1 - sa)) / outA + 0.5f);
    };
    dst[0] = mix(color.r, dst[0]);
    dst[1] = mix(color.g, dst[1]);
    dst[2] = mix(color.b, dst[2]);
    dst[3] = static_cast<std::uint8_t>(outA * 255.f + 0.5f);
}

// Pixels of a `width` x `height` RGBA image.
struct Canvas {
    // The pixels run row by row from the top, four bytes each.
    int width, height;
    std::vector<std::uint8_t> pixels;
};

void paintCoverage(Canvas& canvas, const Font::Coverage& coverage, int left, int top, const Color4B& color) {
    for (int y = 0; y < coverage.height; ++y) {
        const int row = top + y;
        // Positions may be negative, from an outline or from text larger than its box.
        if (row < 0 || row >= canvas.height) continue;
        for (int x = 0; x < coverage.width; ++x) {
            const int column = left + x;
            if (column < 0 || column >= canvas.width) continue;
            const std::uint8_t alpha = coverage.alpha[static_cast<std::size_t>(y * coverage.width + x)];
            if (alpha == 0) continue;
            const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(canvas.width) +
                                      static_cast<std::size_t>(column);
            blendOver(&canvas.pixels[index * 4], color, alpha);
        }
    }
}

// Such bytes have the form 10xxxxxx; a cut before one would split a character.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The start of `line` that reaches `room` pixels, with the character the edge cuts. A line far
// wider than the box (a long paste) is never rendered whole: the cut is found by halving.
std::string visiblePart(const Font& font, const std::string& line, int lineWidth, int room) {
    if (lineWidth <= room) return line;
    // The empty prefix counts as fitting whatever `room` is, so a line that is not empty returns
    // at least one character.
    std::size_t fits = 0, over = line.size();  // character boundaries: the first prefix fits, the second not
    for (;;) {
        std::size_t middle = fits + (over - fits) / 2;
        while (middle > fits && isContinuationByte(line[middle])) --middle;
        if (middle == fits) {
            middle = fits + 1;
            while (middle < over && isContinuationByte(line[middle])) ++middle;
        }
        // No boundary is left between the two, so the prefix up to `over` ends with the cut
        // character. For 1000 characters of 10 pixels and room 55, ten measurements lead to 6
        // characters.
        if (middle >= over) return line.substr(0, over);
        (font.measureWidth(line.substr(0, middle)) <= room ? fits : over) = middle;
    }
}

}  // namespace

Image rasterizeText(const TextLayout& layout, const Font& font, const TextPaint& paint, int boxWidth, int boxHeight,
                    int padding) {
    const int width = std::min(boxWidth, TextureLimits::maxSide());
    const int height = std::min(boxHeight, TextureLimits::maxSide());
    Canvas canvas{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)};
    // Alignment uses the full box, not the capped image size, so a capped image shows the box's
    // top-left part.
    const float innerWidth = static_cast<float>(boxWidth - 2 * padding);
    const float innerHeight = static_cast<float>(boxHeight - 2 * padding);
    const int top = padding + layout.top(innerHeight, paint.vAlignment);
    const int outline = paint.outlineFont ? paint.outlineFont->getOutline() : 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const int x = padding + layout.lineX(i, innerWidth, paint.hAlignment);
        const int y = top + static_cast<int>(i) * layout.lineHeight;
        // The outline widens the test: with height 100 and outline 2, a line at 101 still reaches
        // row 99, while one at 102 is skipped.
        if (y - outline >= height || y + layout.lineHeight + outline <= 0) continue;
        // The outline's picture starts `outline` pixels further left, so it needs that much more
        // text to reach the right edge.
        const std::string line = visiblePart(font, layout.lines[i], layout.lineWidths[i], width - x + outline);
        // The outline goes first so that the fill covers its inside. Both use the same cut string,
        // which keeps their glyphs matched.
        if (paint.outlineFont) {
            paintCoverage(canvas, paint.outlineFont->renderLine(line), x - outline, y - outline, paint.outlineColor);
        }
        paintCoverage(canvas, font.renderLine(line), x, y, paint.textColor);
    }
    return Image(width, height, std::move(canvas.pixels));
}

}  // namespace engine
