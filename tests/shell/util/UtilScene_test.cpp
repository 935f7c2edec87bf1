/*
 * Checks the Util helpers that work on engine objects: rescaling, positions, circular clipping,
 * label breaking, sprite frame grids and colours. Apart from the colour test, they run on a
 * fixture that resets the director for each test, so frame sizes and nodes do not carry over.
 * Images come from textures placed in the cache under a key, which the helpers then load by that
 * name, so no image files are needed. Frame sizes are judged against the 720 x 1200 design size.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/GameHarness.h"
#include "util/Util.h"

namespace {

class UtilScene : public testsupport::DirectorTest {
protected:
    // A plain texture in the cache under `key`, so that loading `key` finds it.
    static void addTexture(const std::string& key, int width, int height) {
        // Four bytes per pixel, all 200; the tests look only at the size and identity of the
        // texture, not at its colours.
        engine::TextureCache::getInstance().addImage(
            engine::Image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)), key);
    }
};

TEST_F(UtilScene, ReScaleShrinksTheMoreStretchedAxis) {
    struct Case {
        engine::Size frame;
        engine::Vec2 startScale, expectedScale;
    };
    // Each axis is stretched by frame / design, and its scale is multiplied by the smaller stretch
    // over its own. For 1080 x 2400 the stretches are 1.5 and 2, so x keeps its scale and y
    // becomes 4 * 1.5 / 2 = 3.
    const Case cases[] = {
        {{720, 1200}, {1, 1}, {1, 1}},          // design proportions: nothing changes
        {{360, 600}, {2, 3}, {2, 3}},
        {{720, 2400}, {1, 1}, {1, 0.5f}},       // twice as tall: the vertical scale halves
        {{1440, 1200}, {1, 1}, {0.5f, 1}},      // twice as wide: the horizontal one
        {{1080, 2400}, {2, 4}, {2, 4 * 1.5f / 2}},
        {{1080, 1200}, {3, 1}, {3 * 1 / 1.5f, 1}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame);
        engine::Node* node = engine::Node::create();
        node->setScale(c.startScale.x, c.startScale.y);
        Util::reScaleSprite(node);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.expectedScale.x) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(node->getScaleY(), c.expectedScale.y) << c.frame.width << "x" << c.frame.height;
    }
}

// The helper works on the node's current scale and keeps no record of earlier calls: 1 becomes
// 0.5, then 0.25. Code that uses it must call it once per node, or set the scale again first.
TEST_F(UtilScene, ReScaleMultipliesAgainOnEveryCall) {
    director().setFrameSize({720, 2400});
    engine::Node* node = engine::Node::create();
    Util::reScaleSprite(node);
    Util::reScaleSprite(node);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.25f);
}

TEST_F(UtilScene, CapInsetFactorsUndoOneAxis) {
    struct Case {
        engine::Size frame;
        bool flag;
        engine::Vec2 expected;
    };
    // With the flag set, the factors are those the rescaling applies: the smaller stretch over
    // each axis's own. Without it, the larger stretch is divided instead. For 720 x 2400 the
    // stretches are 1 and 2, which gives (1, 0.5) and (2, 1).
    const Case cases[] = {
        {{720, 2400}, true, {1, 0.5f}},  {{720, 2400}, false, {2, 1}},
        {{1440, 1200}, true, {0.5f, 1}}, {{1440, 1200}, false, {1, 2}},
        {{720, 1200}, true, {1, 1}},     {{720, 1200}, false, {1, 1}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame);
        const engine::Vec2 factors = Util::getRescaleCapinset(c.flag);
        EXPECT_FLOAT_EQ(factors.x, c.expected.x) << c.frame.width << " " << c.flag;
        EXPECT_FLOAT_EQ(factors.y, c.expected.y) << c.frame.width << " " << c.flag;
    }
}

// Position is checked both without a parent and under a parent as large as the design area, and
// neither may shift the result.
TEST_F(UtilScene, OriginPosIsTheNodesOwnPositionWhateverTheParent) {
    engine::Node* full = engine::Node::create();
    full->setContentSize({720, 1200});
    full->setPosition(360, 600);
    engine::Node* child = engine::Node::create();
    child->setPosition(12, 34);
    EXPECT_EQ(Util::getOriginPos(child), engine::Vec2(12, 34));
    full->addChild(child);
    EXPECT_EQ(Util::getOriginPos(child), engine::Vec2(12, 34));
}

TEST_F(UtilScene, CircleImageClipsTheScaledSpriteWithAStencilCircle) {
    addTexture("avatar.png", 100, 50);
    engine::ClippingNode* clip = Util::createCircleImage("avatar.png", 20);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), nullptr);
    EXPECT_EQ(clip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The node is a square with the circle's diameter as its side, 2 * 20, and the sprite sits at
    // its centre.
    EXPECT_EQ(clip->getContentSize(), engine::Size(40, 40));
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(clip->getChildren()[0]);
    ASSERT_NE(sprite, nullptr);
    // The smaller ratio fits the longer side, so the 100 x 50 picture becomes 40 x 20 and keeps
    // its proportions.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.4f);  // min(40 / 100, 40 / 50)
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.4f);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(20, 20));
    auto* stencil = dynamic_cast<engine::DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getTriangleCount(), 5000u);

    EXPECT_EQ(Util::createCircleImage("missing.png", 20), nullptr);
    // The cast picks the sprite overload; a bare nullptr would not name which one is meant.
    EXPECT_EQ(Util::createCircleImage(static_cast<engine::Sprite*>(nullptr), 20), nullptr);
}

TEST_F(UtilScene, BreakLabelAnywhereOnlyWithoutSpaces) {
    // Text without a space has no place to wrap by words, so breaking inside words is switched on.
    // The label is reused, so the third row also shows that the setting is switched back on after
    // a text with a space.
    const std::pair<const char*, bool> cases[] = {{"nospaces", true}, {"two words", false}, {"", true}, {" ", false}};
    engine::Label* label = engine::Label::create();
    for (const auto& [text, anywhere] : cases) {
        label->setString(text);
        Util::setBreakLabel(label);
        EXPECT_EQ(label->isLineBreakWithoutSpace(), anywhere) << '"' << text << '"';
    }
}

TEST_F(UtilScene, FrameGridGoesRowByRowFromTheTop) {
    addTexture("grid.png", 30, 40);
    // The arguments after the name are rows, columns, then the width and height of one frame.
    // Frame i lies at column i % 3 and row i / 3, so frame 5 starts at (20, 20).
    const engine::RefVector<engine::SpriteFrame> frames = Util::getlistFrame("grid.png", 2, 3, 10, 20);
    ASSERT_EQ(frames.size(), 6u);
    const engine::Rect expected[] = {{0, 0, 10, 20},  {10, 0, 10, 20},  {20, 0, 10, 20},
                                     {0, 20, 10, 20}, {10, 20, 10, 20}, {20, 20, 10, 20}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames.at(i)->getRect(), expected[i]) << i;
        EXPECT_EQ(frames.at(i)->getTexture(), engine::TextureCache::getInstance().getTextureForKey("grid.png"));
    }
    // This variant takes the size of the whole image and derives the frame size by dividing it by
    // columns and rows.
    const engine::RefVector<engine::SpriteFrame> byImage = Util::getlistFrame1("grid.png", 2, 3, 31, 41);
    ASSERT_EQ(byImage.size(), 6u);
    EXPECT_EQ(byImage.at(5)->getRect(), engine::Rect(20, 20, 10, 20));  // 31 / 3 and 41 / 2 in integers
}

TEST_F(UtilScene, FrameGridOfNothingIsEmpty) {
    addTexture("grid.png", 30, 40);
    EXPECT_EQ(Util::getlistFrame("missing.png", 2, 2, 5, 5).size(), 0u);
    EXPECT_TRUE(log.contains("Util: no frames from \"missing.png\""));
    // Zero rows or columns give an empty list even though the texture exists.
    EXPECT_EQ(Util::getlistFrame("grid.png", 0, 4, 5, 5).size(), 0u);
    EXPECT_EQ(Util::getlistFrame1("grid.png", 2, 0, 30, 40).size(), 0u);  // no division by zero
}

TEST(UtilColour, ChannelsOver255) {
    // Each channel is divided by 255: 51 gives 0.2 and 102 gives 0.4.
    const engine::Color4F fromBytes = Util::RGB24F(engine::Color4B(255, 0, 51, 102));
    EXPECT_EQ(fromBytes, engine::Color4F(1.f, 0.f, 0.2f, 0.4f));
    EXPECT_EQ(Util::RGB24F(255, 0, 51, 102), fromBytes);
    EXPECT_FLOAT_EQ(Util::RGB24F(128, 1, 2, 3).r, 128 / 255.f);
}

}  // namespace
