/*
 * Checks how a text is broken into lines, how those lines are measured and where they land in a
 * box. Each test builds its layout through one helper with a measurer of 10 units per character
 * and a line height of 12, so expected sizes can be worked out by hand. A table of cases covers
 * breaking; two further tests cover total sizes and alignment.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace {

using engine::TextHAlignment;
using engine::TextLayout;
using engine::TextVAlignment;

// Ten pixels per character (UTF-8 sequences count once), so widths are easy to reason about.
int tenPerCharacter(const std::string& text) { return static_cast<int>(engine::utf8CharacterCount(text)) * 10; }

// A width of 0 sets no limit, so only newlines break the text.
TextLayout layout(const std::string& text, float width, bool breakWithoutSpace = false) {
    return TextLayout::make(text, tenPerCharacter, 12, width, breakWithoutSpace);
}

struct BreakCase {
    const char* name;
    std::string text;
    float width;
    bool breakWithoutSpace;
    std::vector<std::string> lines;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class TextLayoutBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextLayoutBreaks, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    const TextLayout result = layout(c.text, c.width, c.breakWithoutSpace);
    EXPECT_EQ(result.lines, c.lines);
    // With a width of 0 there is nothing to hold the lines to. Otherwise the bound is at least 10,
    // one character, because a line cannot be narrower than that: "ab" at width 5 gives two lines
    // of 10.
    if (c.width > 0) {
        for (int w : result.lineWidths) EXPECT_LE(w, std::max(c.width, 10.f));
    }
}

// In the 75-wide case "one two" measures 70 and fits, while "three four" would be 100 and is
// split; the space at a break belongs to neither line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBreaks,
    ::testing::Values(
        BreakCase{"NoWidthKeepsLines", "one two three", 0, false, {"one two three"}},
        BreakCase{"NewlinesAlwaysBreak", "a\nbb\n\nc", 0, false, {"a", "bb", "", "c"}},
        BreakCase{"WordsWrapAtSpaces", "one two three four", 75, false, {"one two", "three", "four"}},
        BreakCase{"ExactFitStaysOnOneLine", "one two", 70, false, {"one two"}},
        BreakCase{"WithoutSpaceFillsEachLine", "abc def", 50, true, {"abc d", "ef"}},
        BreakCase{"WithoutSpaceForTextWithoutSpaces", "abcdefgh", 30, true, {"abc", "def", "gh"}},
        BreakCase{"OverlongWordIsSplitAnyway", "go abcdefgh", 30, false, {"go", "abc", "def", "gh"}},
        BreakCase{"MultiByteCharactersStayWhole", "\xc4\x83\xc4\x83\xc4\x83", 20, true, {"\xc4\x83\xc4\x83", "\xc4\x83"}},
        BreakCase{"ACharacterWiderThanTheWidthGetsALine", "ab", 5, true, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three lines of 12 make 36. An empty text has no lines at all, unlike the empty line between two
// newlines.
TEST(TextLayout, SizesComeFromTheWidestLineAndTheLineCount) {
    const TextLayout result = layout("ab\nabcd\na", 0);
    EXPECT_EQ(result.textWidth, 40);
    EXPECT_EQ(result.textHeight, 36);
    EXPECT_EQ(result.lineWidths, (std::vector<int>{20, 40, 10}));
    EXPECT_TRUE(layout("", 100).lines.empty());
    EXPECT_EQ(layout("", 100).textHeight, 0);
}

// The shorter line has 100 - 20 = 80 to spare, so it starts at 40 when centred and 80 when
// right-aligned. Vertically 60 - 24 = 36 is spare, halved to 18 for the centre.
TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    const TextLayout result = layout("ab\nabcd", 0);  // widths 20 and 40, height 24
    EXPECT_EQ(result.lineX(0, 100, TextHAlignment::Left), 0);
    EXPECT_EQ(result.lineX(0, 100, TextHAlignment::Center), 40);
    EXPECT_EQ(result.lineX(1, 100, TextHAlignment::Center), 30);
    EXPECT_EQ(result.lineX(0, 100, TextHAlignment::Right), 80);
    EXPECT_EQ(result.top(60, TextVAlignment::Top), 0);
    EXPECT_EQ(result.top(60, TextVAlignment::Center), 18);
    EXPECT_EQ(result.top(60, TextVAlignment::Bottom), 36);
}

}  // namespace
