/*
 * Checks text labels without a display, through their measured size, line count and the raw RGBA
 * pixels of their textures. Most cases build labels with make() from one font and compare them
 * with each other or with loose bounds, so they do not depend on exact glyph metrics. inkOf()
 * scans a texture for the box that the visible pixels fill, which the alignment and clipping tests
 * use. Each test starts with an empty font cache, and the autorelease pool is drained after it.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FontCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureLimits.h"
#include "support/LogCapture.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Bounds of the pixels with any ink (alpha > 0) in a label's texture: columns and rows.
struct Ink {
    // Starts inverted, so the first inked pixel sets all four bounds. With no ink maxX stays -1,
    // which callers can test for.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    float midX() const { return (minX + maxX) / 2.f; }
    float midY() const { return (minY + maxY) / 2.f; }
};

Ink inkOf(Label& label) {
    Ink ink;
    engine::Texture2D* texture = label.getTexture();
    if (!texture) return ink;
    const auto& pixels = texture->getPixels();
    for (int y = 0; y < texture->getPixelsHigh(); ++y) {
        for (int x = 0; x < texture->getPixelsWide(); ++x) {
            // Four bytes per pixel with alpha last: in a texture 10 wide, pixel (2, 1) has its
            // alpha at (10 + 2) * 4 + 3 = 51.
            if (pixels[(static_cast<std::size_t>(y) * texture->getPixelsWide() + x) * 4 + 3] == 0) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

class LabelTest : public ::testing::Test {
protected:
    // The font counts checked below start from zero only because of this.
    void SetUp() override { engine::FontCache::getInstance().clear(); }
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    static Label* make(const std::string& text, float size = 30, Size dimensions = Size(),
                       TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top) {
        Label* label = Label::createWithTTF(text, kFont, size, dimensions, h, v);
        EXPECT_NE(label, nullptr);
        return label;
    }
};

TEST_F(LabelTest, ContentSizeIsTheMeasuredTextWithoutAnyDisplay) {
    Label* hello = make("Hello");
    ASSERT_TRUE(hello->hasFont());
    // A copy, since hello gets other text further down and is compared with its first size.
    const Size size = hello->getContentSize();
    EXPECT_GT(size.width, 40);
    EXPECT_LT(size.width, 120);
    EXPECT_EQ(size.height, static_cast<float>(hello->getLineHeight()));
    EXPECT_EQ(hello->getStringNumLines(), 1);

    Label* twice = make("HelloHello");
    // Twice the text or twice the font size should give about twice the width; the slack allows
    // for rounding of glyph advances.
    EXPECT_NEAR(twice->getContentSize().width, 2 * size.width, 2);
    Label* big = make("Hello", 60);
    EXPECT_NEAR(big->getContentSize().width, 2 * size.width, 4);
    EXPECT_GT(big->getLineHeight(), hello->getLineHeight());

    Label* lines = make("Hello\nHello\nHello");
    EXPECT_EQ(lines->getStringNumLines(), 3);
    EXPECT_EQ(lines->getContentSize().height, 3.f * static_cast<float>(hello->getLineHeight()));

    hello->setString("Hello, world");
    EXPECT_GT(hello->getContentSize().width, size.width);
    hello->setString("");
    EXPECT_EQ(hello->getContentSize(), Size());
    EXPECT_EQ(hello->getTexture(), nullptr);
}

TEST_F(LabelTest, WidthWrapsAndFixesTheWidthWhileMaxLineWidthOnlyWraps) {
    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    Label* fixed = make(text);
    // setWidth makes the box exactly 200 wide however short the lines are, while setMaxLineWidth
    // below breaks at the same places but keeps the width of the longest line.
    fixed->setWidth(200);
    EXPECT_EQ(fixed->getContentSize().width, 200);
    EXPECT_GT(fixed->getStringNumLines(), 2);
    EXPECT_EQ(fixed->getContentSize().height, static_cast<float>(fixed->getStringNumLines() * fixed->getLineHeight()));

    Label* fitted = make(text);
    fitted->setMaxLineWidth(200);
    EXPECT_EQ(fitted->getStringNumLines(), fixed->getStringNumLines());
    EXPECT_LE(fitted->getContentSize().width, 200);
    // Shows that the lines are really filled, not broken far too early.
    EXPECT_GT(fitted->getContentSize().width, 150);

    Label* boxed = make(text, 30, Size(300, 100));
    // Explicit dimensions win over the size of the text, on both axes.
    EXPECT_EQ(boxed->getContentSize(), Size(300, 100));
}

TEST_F(LabelTest, LineBreakWithoutSpaceFillsLinesInsideWords) {
    Label* probe = make("x xxxxx");
    // Room for one x, a space and five more. By words, the ten x's start on a new line and are too
    // wide for it, so at least three lines are needed. When words may be split, the first line
    // takes five of them and the second the other five.
    const float width = probe->getContentSize().width;
    Label* label = make("x xxxxxxxxxx");
    label->setWidth(width);
    const int byWords = label->getStringNumLines();
    label->setLineBreakWithoutSpace(true);
    EXPECT_TRUE(label->isLineBreakWithoutSpace());
    EXPECT_LT(label->getStringNumLines(), byWords);
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(LabelTest, AlignmentPlacesTheInkInsideTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    for (const Case c : {Case{TextHAlignment::Left, TextVAlignment::Top}, Case{TextHAlignment::Center, TextVAlignment::Center},
                         Case{TextHAlignment::Right, TextVAlignment::Bottom}}) {
        Label* label = make("Hi", 30, Size(400, 200), c.h, c.v);
        const Ink ink = inkOf(*label);
        // Stops here when nothing was drawn, as the bounds would mean nothing.
        ASSERT_GE(ink.maxX, 0);
        // The box is 400 x 200, so centred ink lies near column 200 and row 100. The limits leave
        // a few pixels for the space around the glyphs.
        switch (c.h) {
            case TextHAlignment::Left: EXPECT_LT(ink.minX, 8); break;
            case TextHAlignment::Center: EXPECT_NEAR(ink.midX(), 200, 8); break;
            case TextHAlignment::Right: EXPECT_GT(ink.maxX, 390); break;
        }
        // Rows count from the top of the texture; glyphs sit inside their line box.
        switch (c.v) {
            case TextVAlignment::Top: EXPECT_LT(ink.minY, 12); break;
            case TextVAlignment::Center: EXPECT_NEAR(ink.midY(), 100, 10); break;
            case TextVAlignment::Bottom: EXPECT_GT(ink.maxY, 180); break;
        }
    }
}

TEST_F(LabelTest, TextColourAndOutline) {
    Label* plain = make("Ok");
    plain->setTextColor({10, 200, 30, 255});
    const auto& pixels = plain->getTexture()->getPixels();
    int solid = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Only fully opaque pixels are compared; the soft edges of glyphs are left out.
        if (pixels[i + 3] != 255) continue;
        ++solid;
        EXPECT_EQ(pixels[i], 10);
        EXPECT_EQ(pixels[i + 1], 200);
        EXPECT_EQ(pixels[i + 2], 30);
    }
    // Without this the loop would also pass on a texture with no opaque pixel.
    EXPECT_GT(solid, 20);

    Label* outlined = make("Ok");
    outlined->setTextColor({255, 255, 255, 255});
    outlined->enableOutline({255, 0, 0, 255}, 3);
    // An outline of 3 adds 3 on each side, so 6 to both width and height.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6);
    int red = 0, white = 0;
    const auto& outlinedPixels = outlined->getTexture()->getPixels();
    for (std::size_t i = 0; i < outlinedPixels.size(); i += 4) {
        if (outlinedPixels[i + 3] < 250) continue;
        // Green tells the two colours apart: near 0 in the red outline, 255 in the white fill.
        // Blends between them count as neither.
        if (outlinedPixels[i] == 255 && outlinedPixels[i + 1] < 30) ++red;
        if (outlinedPixels[i] == 255 && outlinedPixels[i + 1] == 255) ++white;
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 20);
    outlined->disableOutline();
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
}

// A 100 KB paste on one line is 1.4 million pixels wide; a thousand lines are 35,000 high.
TEST_F(LabelTest, TextPastTheLargestTextureIsClippedAndSaysSoOnce) {
    const int maxSide = engine::TextureLimits::maxSide();
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "W\n";
    // The first text is too wide for a texture and the second too high, so each side gets its turn
    // at being cut.
    for (const std::string& text : {std::string(100000, 'W'), lines}) {
        // New for each text, so the count at the end covers one label.
        testsupport::LogCapture log;
        Label* label = make(text);
        const Size box = label->getContentSize();
        // The content size is not clipped; only the texture is. The test needs a box past the
        // limit to prove anything.
        ASSERT_GT(std::max(box.width, box.height), maxSide);
        engine::Texture2D* texture = label->getTexture();
        ASSERT_NE(texture, nullptr);
        // The side that fits keeps its size rounded up to whole pixels, and the other stops at the
        // limit.
        EXPECT_EQ(texture->getPixelsWide(), std::min(static_cast<int>(std::ceil(box.width)), maxSide));
        EXPECT_EQ(texture->getPixelsHigh(), std::min(static_cast<int>(std::ceil(box.height)), maxSide));
        const Ink ink = inkOf(*label);
        EXPECT_GT(std::max(ink.maxX, ink.maxY), maxSide - 50) << "the text runs up to the cut";
        // A new colour followed by another request for the texture must not log the clipping a
        // second time.
        label->setTextColor({255, 0, 0, 255});
        label->getTexture();
        EXPECT_EQ(log.count("is clipped to"), 1u);
    }
}

TEST_F(LabelTest, FontsAreCachedPerFileSizeAndOutline) {
    engine::FontCache& fonts = engine::FontCache::getInstance();
    make("a");
    // Same file and size as the label before, so no font is added.
    make("b");
    EXPECT_EQ(fonts.getFontCount(), 1u);
    make("c", 40);
    EXPECT_EQ(fonts.getFontCount(), 2u);
    // The plain font of size 30 is cached already, so only the outlined one is new.
    make("d")->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(fonts.getFontCount(), 3u);
    // Sizes 30 and 30.2 share one font.
    EXPECT_EQ(fonts.getFont(kFont, 30), fonts.getFont(kFont, 30.2f));
}

TEST_F(LabelTest, AMissingFontLeavesAnEmptyLabelAndLogsOnce) {
    testsupport::LogCapture log;
    Label* label = Label::createWithTTF("Hello", "fonts/none.ttf", 30);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->getContentSize(), Size());
    // Other text and a fixed box, but the same file: the failure is remembered and not logged
    // again.
    Label::createWithTTF("Again", "fonts/none.ttf", 30, Size(100, 50));
    EXPECT_EQ(log.count("can't read font fonts/none.ttf"), 1u);

    engine::NullRenderer renderer;
    // Drawing a label without a font must be harmless and must not make a texture.
    label->draw(renderer, engine::AffineTransform::identity());
    EXPECT_EQ(label->getTexture(), nullptr);
}

}  // namespace
