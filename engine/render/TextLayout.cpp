/*
 * Breaks a text into lines that fit a width and works out where those lines sit in a box. Newlines
 * split it into paragraphs first, and each paragraph is then wrapped by words or by characters
 * into the shared list of lines. Widths are measured once the breaking is done, so they run
 * parallel to the lines, and the placement methods read those stored numbers without measuring
 * again.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

// Yields one part more than there are separators, so "a\n" gives "a" and an empty part. The parts
// are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Greedy: as many characters per line as fit; at least one character per line.
void breakBetweenCharacters(std::string_view text, const TextLayout::Measure& measure, int width,
                            std::vector<std::string>& lines, std::string& current) {
    // Continues whatever `current` holds and leaves the unfinished last line there for the caller
    // to push or extend.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i;
        decodeUtf8(text, next);  // an ill-formed sequence is kept whole, as one character
        const std::size_t length = next - i;
        std::string candidate = current;
        candidate.append(text.substr(i, length));
        // The check for an empty line lets a character wider than `width` stand alone instead of
        // pushing empty lines.
        if (!current.empty() && measure(candidate) > width) {
            lines.push_back(std::move(current));
            current.assign(text.substr(i, length));
        } else {
            current = std::move(candidate);
        }
        i += length;
    }
}

void breakBetweenWords(std::string_view paragraph, const TextLayout::Measure& measure, int width,
                       std::vector<std::string>& lines) {
    std::string current;
    bool first = true;
    for (std::string_view word : split(paragraph, ' ')) {
        std::string candidate = current;
        // Puts back the space that split removed, so double spaces inside a line survive; the
        // space at a break is dropped.
        if (!first) candidate += ' ';
        candidate.append(word);
        first = false;
        if (measure(candidate) <= width) {
            current = std::move(candidate);
            continue;
        }
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        if (measure(std::string(word)) <= width) {
            current.assign(word);
        } else {
            // The tail stays in `current`, so the next word can join it. At 10 pixels a character
            // and width 50, "ab cdefgh i" becomes "ab", "cdefg", "h i".
            breakBetweenCharacters(word, measure, width, lines, current);
        }
    }
    // Pushed even when empty, which keeps blank paragraphs as lines.
    lines.push_back(std::move(current));
}

}  // namespace

TextLayout TextLayout::make(std::string_view text, const Measure& measure, int lineHeight, float wrapWidth,
                            bool breakWithoutSpace) {
    TextLayout layout;
    layout.lineHeight = lineHeight;
    if (text.empty()) return layout;
    // Measured widths are whole numbers, so rounding down changes no comparison: at 100.7, 100
    // fits and 101 does not. Below 1 the result is 0 or less, which turns wrapping off.
    const int width = static_cast<int>(std::floor(wrapWidth));
    for (std::string_view paragraph : split(text, '\n')) {
        if (width <= 0) {
            layout.lines.emplace_back(paragraph);
        } else if (breakWithoutSpace) {
            std::string current;
            breakBetweenCharacters(paragraph, measure, width, layout.lines, current);
            layout.lines.push_back(std::move(current));
        } else {
            breakBetweenWords(paragraph, measure, width, layout.lines);
        }
    }
    for (const std::string& line : layout.lines) {
        const int lineWidth = line.empty() ? 0 : measure(line);
        layout.lineWidths.push_back(lineWidth);
        layout.textWidth = std::max(layout.textWidth, lineWidth);
    }
    layout.textHeight = lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

int TextLayout::lineX(std::size_t index, float boxWidth, TextHAlignment alignment) const {
    // Negative when the line is wider than the box. Rounding down then moves it further left: a
    // spare of -5 centres at -3, where a plain cast would give -2.
    const float spare = boxWidth - static_cast<float>(lineWidths.at(index));
    switch (alignment) {
        case TextHAlignment::Left: return 0;
        case TextHAlignment::Center: return static_cast<int>(std::floor(spare / 2));
        case TextHAlignment::Right: return static_cast<int>(std::floor(spare));
    }
    return 0;
}

int TextLayout::top(float boxHeight, TextVAlignment alignment) const {
    const float spare = boxHeight - static_cast<float>(textHeight);
    switch (alignment) {
        case TextVAlignment::Top: return 0;
        case TextVAlignment::Center: return static_cast<int>(std::floor(spare / 2));
        case TextVAlignment::Bottom: return static_cast<int>(std::floor(spare));
    }
    return 0;
}

}  // namespace engine
