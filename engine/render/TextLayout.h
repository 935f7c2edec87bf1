#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Lines of a text and where they sit in a box, in whole pixels of the font's raster. Independent of
// any font library: widths come from a measuring function.
struct TextLayout {
    using Measure = std::function<int(const std::string& utf8)>;

    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int lineHeight = 0;
    int textWidth = 0;   // widest line
    int textHeight = 0;  // lines x lineHeight

    // Breaks at '\n' and, when `wrapWidth` > 0, wherever a line would grow wider than it: between
    // words, or between any two characters when `breakWithoutSpace`. A word wider than the whole
    // width is split between characters either way, so no line overflows unless one character does.
    static TextLayout make(std::string_view text, const Measure& measure, int lineHeight, float wrapWidth,
                           bool breakWithoutSpace);

    // Left edge of line `index` in a box `boxWidth` wide.
    int lineX(std::size_t index, float boxWidth, TextHAlignment alignment) const;
    // Top of the first line, from the top of a box `boxHeight` high.
    int top(float boxHeight, TextVAlignment alignment) const;
};

}  // namespace engine
