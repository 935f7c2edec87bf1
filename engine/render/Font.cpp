/*
 * Measures single lines of text without their outline and rasterises them, outline included, to
 * packed alpha values through an SDL_ttf handle that the object owns.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

Font::Font(std::shared_ptr<const std::vector<std::uint8_t>> fileBytes, TTF_Font* font, int outline)
    : _fileBytes(std::move(fileBytes)), _font(font), _outline(outline) {}

// The body runs before the members are destroyed, so the face is closed while the file bytes it
// reads from still exist.
Font::~Font() { TTF_CloseFont(_font); }

int Font::measureWidth(const std::string& utf8) const {
    int width = 0, height = 0;
    if (utf8.empty() || TTF_SizeUTF8(_font, utf8.c_str(), &width, &height) != 0) return 0;
    // SDL_ttf counts the outline on both sides: a reported 104 with an outline of 2 gives 100.
    return width - 2 * _outline;
}

int Font::getLineHeight() const { return TTF_FontLineSkip(_font); }

Font::Coverage Font::renderLine(const std::string& utf8) const {
    Coverage coverage;
    if (utf8.empty()) return coverage;
    // White text leaves the glyph shape in alpha alone, the one channel kept below.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return coverage;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return coverage;
    coverage.width = argb->w;
    coverage.height = argb->h;
    coverage.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, which can exceed width x 4 bytes when SDL pads them.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            coverage.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return coverage;
}

}  // namespace engine
