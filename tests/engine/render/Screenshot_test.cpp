// Renders small scenes through the director and the offscreen backend, then checks pixels where
// sprites and clipped content must (and must not) be.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OffscreenFrame.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Texture2D;
using engine::Vec2;
using Pixel = Image::Pixel;

// SetUp paints the scene this colour, so a sample equal to kBlue means that nothing else was drawn
// there.
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

// `width` x `height` texels; the left half `left`, the right half `right`.
Texture2D* twoToneTexture(int width, int height, Color4B left, Color4B right) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = x < width / 2 ? left : right;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture2D::createWithRGBA(width, height, pixels);
}

// 9 x 9 texels in 3 x 3 blocks: red corners, green edges, a white centre.
Texture2D* ninePatchTexture() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // x / 3 and y / 3 pick the block. Texel (4, 0) counts 0 + 1 and is a green edge, (0,
            // 8) counts 1 + 1 and is a red corner, (4, 4) counts 0 and is white.
            const int edges = (x / 3 == 1 ? 0 : 1) + (y / 3 == 1 ? 0 : 1);  // 2 corner, 1 edge, 0 centre
            const Color4B c = edges == 2 ? Color4B{255, 0, 0, 255} : edges == 1 ? Color4B{0, 255, 0, 255} : Color4B{255, 255, 255, 255};
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture2D::createWithRGBA(9, 9, pixels);
}

class ScreenshotTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        renderer = engine::SdlRenderer::createOffscreen({720, 1200});
        ASSERT_TRUE(renderer);
        setRenderer(renderer.get());
        scene()->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    }
    // The registered pointer is a raw one, so it has to be cleared before the fixture's unique_ptr
    // destroys the renderer.
    void TearDown() override { setRenderer(nullptr); }

    Image shoot() { return testsupport::shootFrame(*this, *renderer); }
    static Pixel at(const Image& frame, Vec2 design) { return testsupport::pixelAtDesign(frame, design); }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(ScreenshotTest, SpritesAppearWherePositionAnchorScaleAndRotationPutThem) {
    engine::Sprite* plain = engine::Sprite::createWithTexture(twoToneTexture(64, 64, {255, 0, 0, 255}, {255, 0, 0, 255}));
    plain->setPosition(200, 300);  // anchor at the centre: x 168..232, y 268..332
    scene()->addChild(plain);

    // 8 x 4 texels, green left and yellow right, scaled 4x and turned 90 degrees clockwise: the
    // green half ends up on top. Covers x 492..508 and y 584..616.
    engine::Sprite* turned = engine::Sprite::createWithTexture(twoToneTexture(8, 4, {0, 255, 0, 255}, {255, 255, 0, 255}));
    turned->setPosition(500, 600);
    turned->setScale(4);
    turned->setRotation(90);
    scene()->addChild(turned);

    // A parent's transform and opacity reach the child.
    engine::Node* group = engine::Node::create();
    group->setPosition(600, 1000);
    // The group draws nothing itself; its opacity matters here because cascading hands it to the
    // child.
    group->setCascadeOpacityEnabled(true);
    group->setOpacity(128);
    engine::Sprite* faded = engine::Sprite::createWithTexture(twoToneTexture(20, 20, {255, 255, 255, 255}, {255, 255, 255, 255}));
    // With the anchor at its lower left corner the child covers x 600..620 and y 1000..1020, so
    // (625, 1010) below is just outside.
    faded->setAnchorPoint({0, 0});
    group->addChild(faded);
    scene()->addChild(group);

    const Image frame = shoot();
    ASSERT_EQ(frame.getWidth(), 720);
    ASSERT_EQ(frame.getHeight(), 1200);
    EXPECT_EQ(at(frame, {170, 270}), kRed);
    EXPECT_EQ(at(frame, {230, 330}), kRed);
    EXPECT_EQ(at(frame, {166, 300}), kBlue);
    EXPECT_EQ(at(frame, {200, 334}), kBlue);

    EXPECT_EQ(at(frame, {500, 612}), kGreen);
    EXPECT_EQ(at(frame, {500, 588}), kYellow);
    EXPECT_EQ(at(frame, {511, 600}), kBlue);  // the turned sprite is only 16 wide
    EXPECT_EQ(at(frame, {500, 619}), kBlue);

    // White at 128 / 255 over blue: red is 128, while blue is 128 + 127 = 255. The margins allow
    // for rounding in the blend.
    const Pixel mixed = at(frame, {610, 1010});
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 255, 1);
    EXPECT_EQ(at(frame, {625, 1010}), kBlue);
}

TEST_F(ScreenshotTest, NinePatchKeepsItsCornersAndStretchesTheRest) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(ninePatchTexture(), {0, 0, 9, 9});
    // The insets cut the 9 x 9 frame into the same 3 x 3 blocks the texture is painted in, so each
    // section of the patch has one colour.
    engine::Scale9Sprite* patch = engine::Scale9Sprite::createWithSpriteFrame(frame, {3, 3, 3, 3});
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getOriginalSize(), engine::Size(9, 9));
    patch->setPreferredSize({90, 60});
    patch->setAnchorPoint({0, 0});
    patch->setPosition(100, 500);  // x 100..190, y 500..560
    scene()->addChild(patch);

    const Image shot = shoot();
    const Pixel white{255, 255, 255, 255};
    for (Vec2 corner : {Vec2(101, 501), Vec2(189, 501), Vec2(101, 559), Vec2(189, 559)}) EXPECT_EQ(at(shot, corner), kRed);
    // The corners end at x 103 and 187 and at y 503 and 557. These points lie between them, 1 unit
    // in from the patch's outline.
    for (Vec2 edge : {Vec2(145, 501), Vec2(145, 559), Vec2(101, 530), Vec2(189, 530)})
        EXPECT_EQ(at(shot, edge), kGreen) << edge.x << "," << edge.y;
    EXPECT_EQ(at(shot, {145, 530}), white);
    // If the corners grew with the patch they would be 30 x 20 units, and this point would be red.
    EXPECT_EQ(at(shot, {106, 506}), white);  // the corners stay 3 units
    EXPECT_EQ(at(shot, {191, 530}), kBlue);
}

TEST_F(ScreenshotTest, DrawNodeShapesWithBordersCapsAndAlpha) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    // The border lies on both sides of the outline: x 97 and x 101 are both green around the edge
    // at 100, and x 93 is background again.
    shapes->drawPolygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, {1, 0, 0, 1}, 5, {0, 1, 0, 1});
    // Radius 10 gives y 140..160 and caps reaching x 290 and 510. The sample (508, 158) is 8
    // across and 8 up from the end point, about 11.3 away, so it stays blue.
    shapes->drawSegment({300, 150}, {500, 150}, 10, {1, 1, 0, 1});
    shapes->drawSolidRect({100, 400}, {200, 500}, {1, 1, 1, 0.5f});
    scene()->addChild(shapes);
    // A node of its own, because setOpacity would fade the other shapes too.
    engine::DrawNode* faded = engine::DrawNode::create();
    faded->drawDot({400, 450}, 30, {1, 0, 0, 1});
    faded->setOpacity(128);
    scene()->addChild(faded);

    const Image frame = shoot();
    EXPECT_EQ(at(frame, {150, 150}), kRed);
    for (Vec2 border : {Vec2(101, 150), Vec2(97, 150), Vec2(150, 203), Vec2(97, 97)}) {
        EXPECT_EQ(at(frame, border), kGreen) << border.x << "," << border.y;
    }
    EXPECT_EQ(at(frame, {93, 150}), kBlue);
    EXPECT_EQ(at(frame, {400, 155}), kYellow);
    EXPECT_EQ(at(frame, {507, 150}), kYellow);  // round end
    EXPECT_EQ(at(frame, {400, 163}), kBlue);
    EXPECT_EQ(at(frame, {508, 158}), kBlue);    // beyond the round end's corner
    const Pixel half = at(frame, {150, 450});
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 255, 3);
    // Red at 128 / 255 leaves 255 * 127 / 255 = 127 of the blue behind it.
    const Pixel dot = at(frame, {400, 450});
    EXPECT_NEAR(dot.r, 128, 2);
    EXPECT_NEAR(dot.b, 127, 2);
    EXPECT_EQ(at(frame, {400, 485}), kBlue);
}

TEST_F(ScreenshotTest, RectangleClippingIsExactToThePixel) {
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect({40, 40}, {140, 140}, {1, 1, 1, 1});
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(400, 900);  // the stencil covers x 440..540, y 940..1040
    engine::LayerColor* content = engine::LayerColor::create({0, 255, 0, 255});
    // Cancels the clip node's position so that the layer fills the frame again and the stencil
    // alone sets the visible edges.
    content->setPosition(-400, -900);
    clip->addChild(content);
    scene()->addChild(clip);

    const Image frame = shoot();
    // Columns 440..539 and rows 160..259 are inside.
    for (int x : {440, 490, 539}) {
        for (int y : {160, 210, 259}) EXPECT_EQ(frame.pixelAt(x, y), kGreen) << x << "," << y;
    }
    // One pixel beyond each side, plus a far corner. Writing std::pair in the first element gives
    // the list its element type; the rest can be plain braces.
    for (auto [x, y] : {std::pair{439, 210}, {540, 210}, {490, 159}, {490, 260}, {10, 10}})
        EXPECT_EQ(frame.pixelAt(x, y), kBlue) << x << "," << y;
}

TEST_F(ScreenshotTest, CircleClippingWithATransparentStencilIsRound) {
    // The round-picture recipe: a fully transparent solid circle of 5000 segments as the stencil
    // of a clipping node with anchor (0.5, 0.5) and content size 2r x 2r.
    constexpr float r = 50;
    engine::DrawNode* stencil = engine::DrawNode::create();
    // The circle's coverage is what masks: the alpha threshold keeps its default, and a colour of
    // alpha 0 still lets the picture through.
    stencil->drawSolidCircle({r, r}, r, 0, 5000, 1, 1, {0, 0, 0, 0});
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setContentSize({2 * r, 2 * r});
    // The anchor, (50, 50) in local units, lands on (150, 150), which makes that the circle's
    // centre as well.
    clip->setPosition(150, 150);
    engine::Sprite* picture = engine::Sprite::createWithTexture(twoToneTexture(200, 200, {255, 0, 0, 255}, {255, 0, 0, 255}));
    picture->setPosition(r, r);
    clip->addChild(picture);
    scene()->addChild(clip);

    const Image frame = shoot();
    const Vec2 centre(150, 150);
    for (int step = 0; step < 16; ++step) {
        // The 0.1 offset keeps the samples off the axes. Sampling 1.5 units either side of the
        // radius leaves room for rounding to whole pixels.
        const float angle = engine::kPi * 2 * static_cast<float>(step) / 16 + 0.1f;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        EXPECT_EQ(at(frame, centre + direction * (r - 1.5f)), kRed) << "angle step " << step;
        EXPECT_EQ(at(frame, centre + direction * (r + 1.5f)), kBlue) << "angle step " << step;
    }
    // The sprite is 200 wide: without clipping its corner would show here.
    EXPECT_EQ(at(frame, {150 + 60, 150 + 60}), kBlue);
}

TEST_F(ScreenshotTest, InvertedClippingShowsContentOnlyOutsideTheStencil) {
    engine::DrawNode* stencil = engine::DrawNode::create();
    // Covers columns 0..359, so the inverted content has to start exactly at column 360.
    stencil->drawSolidRect({0, 0}, {360, 1200}, {1, 1, 1, 1});
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    scene()->addChild(clip);

    const Image frame = shoot();
    EXPECT_EQ(frame.pixelAt(359, 600), kBlue);
    EXPECT_EQ(frame.pixelAt(360, 600), kRed);
}

}  // namespace

TEST_F(ScreenshotTest, ScrollViewsClipTheirContentToTheViewAndNestedViewsToBoth) {
    // A 200 x 200 view at (100, 100) whose red content is far larger than the view.
    engine::ScrollView* outer = engine::ScrollView::create({200, 200});
    outer->setPosition(100, 100);
    outer->getContainer()->addChild(engine::LayerColor::create({255, 0, 0, 255}, 600, 600));
    scene()->addChild(outer);
    // Inside it at (150, 150) a second view reaching out of the first: green where both overlap.
    engine::ScrollView* inner = engine::ScrollView::create({200, 200});
    inner->setPosition(150, 150);
    inner->getContainer()->addChild(engine::LayerColor::create({0, 255, 0, 255}, 600, 600));
    outer->getContainer()->addChild(inner);
    // Drawn after both clips are gone: not clipped.
    engine::LayerColor* after = engine::LayerColor::create({255, 255, 0, 255}, 20, 20);
    after->setPosition(500, 500);
    scene()->addChild(after);

    const Image shot = shoot();
    EXPECT_EQ(at(shot, {110, 110}), kRed);
    EXPECT_EQ(at(shot, {290, 240}), kRed);
    EXPECT_EQ(at(shot, {305, 200}), kBlue);  // right of the outer view
    EXPECT_EQ(at(shot, {200, 305}), kBlue);  // above it
    EXPECT_EQ(at(shot, {260, 260}), kGreen);
    EXPECT_EQ(at(shot, {295, 295}), kGreen);
    EXPECT_EQ(at(shot, {320, 320}), kBlue);  // the inner view beyond the outer one
    EXPECT_EQ(at(shot, {510, 510}), kYellow);
}
