// Large textured sprites on a tall offscreen frame: every checkerboard cell must show its own
// colour where the sprite's transform puts it, with no seam along the quad's diagonal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Vec2;
using Pixel = Image::Pixel;

constexpr int kTextureWidth = 720, kTextureHeight = 1200, kCell = 60;
constexpr Pixel kBackground{0, 0, 255, 255};

// A checkerboard whose every cell also has a colour of its own, so that a texture shifted by a
// whole number of cells shows too.
Pixel cellColour(int column, int row) {
    return {static_cast<std::uint8_t>(20 * column + 10), static_cast<std::uint8_t>(12 * row + 6),
            static_cast<std::uint8_t>((column + row) % 2 == 0 ? 60 : 200), 255};
}

// The design space's own size in texels, so a plain sprite fills the frame.
engine::Texture2D* checkerboard() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(kTextureWidth) * kTextureHeight * 4);
    for (int y = 0; y < kTextureHeight; ++y) {
        for (int x = 0; x < kTextureWidth; ++x) {
            const Pixel c = cellColour(x / kCell, y / kCell);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return engine::Texture2D::createWithRGBA(kTextureWidth, kTextureHeight, std::move(pixels));
}

struct SpriteCase {
    const char* name;
    engine::Size frame;
    float rotation;
    float scale;
    bool fillsFrame;
    friend void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }
};

class LargeSpriteScreenshotTest : public testsupport::DirectorTest, public testing::WithParamInterface<SpriteCase> {
protected:
    void SetUp() override {
        director().setFrameSize(GetParam().frame);
        renderer = engine::SdlRenderer::createOffscreen(GetParam().frame);
        ASSERT_TRUE(renderer);
        setRenderer(renderer.get());
        scene()->addChild(engine::LayerColor::create(Color4B(kBackground.r, kBackground.g, kBackground.b, 255)));
    }
    void TearDown() override { setRenderer(nullptr); }

    // Cells (column,row) where a sample inside the cell, kept clear of its borders, shows another
    // colour; texel rows count from the top, as in the texture.
    std::vector<std::string> wrongCells(const Image& frame, const engine::Sprite& sprite) const {
        const engine::AffineTransform toWorld = sprite.getNodeToWorldTransform();
        const float sx = director().getScaleX(), sy = director().getScaleY();
        std::vector<std::string> wrong;
        for (int row = 0; row < kTextureHeight / kCell; ++row) {
            for (int column = 0; column < kTextureWidth / kCell; ++column) {
                int mismatches = 0;
                for (float fx : {0.25f, 0.5f, 0.75f}) {
                    for (float fy : {0.25f, 0.5f, 0.75f}) {
                        const Vec2 local((static_cast<float>(column) + fx) * kCell,
                                         static_cast<float>(kTextureHeight) - (static_cast<float>(row) + fy) * kCell);
                        const Vec2 design = toWorld.apply(local);
                        const int px = static_cast<int>(std::floor(design.x * sx));
                        const int py = static_cast<int>(std::floor((1200 - design.y) * sy));
                        if (px < 0 || py < 0 || px >= frame.getWidth() || py >= frame.getHeight()) continue;
                        mismatches += frame.pixelAt(px, py) != cellColour(column, row);
                    }
                }
                if (mismatches) wrong.push_back(std::to_string(column) + "," + std::to_string(row));
            }
        }
        return wrong;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_P(LargeSpriteScreenshotTest, EveryCheckerboardCellShowsItsOwnColour) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(checkerboard());
    sprite->setPosition(360, 600);
    sprite->setRotation(GetParam().rotation);
    sprite->setScale(GetParam().scale);
    scene()->addChild(sprite);

    step();
    const std::optional<Image> frame = renderer->readFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->getWidth(), static_cast<int>(GetParam().frame.width));
    const std::vector<std::string> wrong = wrongCells(*frame, *sprite);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " cells wrong, the first at " << wrong.front();

    if (!GetParam().fillsFrame) return;
    // No crack between the triangles either: the background shows nowhere.
    int uncovered = 0;
    for (int y = 0; y < frame->getHeight(); ++y) {
        for (int x = 0; x < frame->getWidth(); ++x) uncovered += frame->pixelAt(x, y) == kBackground;
    }
    EXPECT_EQ(uncovered, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, LargeSpriteScreenshotTest,
                         testing::Values(SpriteCase{"Tall", {1080, 2340}, 0, 1, true},
                                         SpriteCase{"TallTurned", {1080, 2340}, 30, 1.3f, false},
                                         SpriteCase{"Design", {720, 1200}, 0, 1, true}),
                         [](const testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

}  // namespace
