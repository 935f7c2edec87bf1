#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face at one pixel size (and outline width), opened from bytes that FileUtils read.
// Main thread only. Made and kept by FontCache.
class Font {
public:
    // The coverage of one rendered line: `alpha` holds width x height values, first row on top.
    struct Coverage {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    Font(std::shared_ptr<const std::vector<std::uint8_t>> fileBytes, TTF_Font* font, int outline);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Width of `utf8` on one line, in pixels (without the outline).
    int measureWidth(const std::string& utf8) const;
    // Distance from one line's top to the next.
    int getLineHeight() const;
    int getOutline() const { return _outline; }
    // Empty coverage for an empty line or text the font cannot render. With an outline the
    // coverage is the outline's, 2 x outline wider and higher than the plain glyphs.
    Coverage renderLine(const std::string& utf8) const;

private:
    std::shared_ptr<const std::vector<std::uint8_t>> _fileBytes;  // SDL_ttf reads from them lazily
    TTF_Font* _font;
    int _outline;
};

}  // namespace engine
