/*
 * Checks that a sprite draws a smaller quad around its non-transparent texels without changing
 * what appears on screen. Some tests hand the sprite a recording renderer and inspect the vertices
 * it submits, including the cases where the whole quad or nothing at all is expected. The last
 * test renders offscreen with the SDL software renderer, once through the sprite and once as a
 * plain full quad, and compares the two frames pixel by pixel. Both kinds use the same small
 * texture, whose visible part is known exactly, so the expected corners can be worked out by hand.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TriangleList.h"

namespace {

using engine::AffineTransform;
using engine::BlendMode;
using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vertex;

// Keeps the corners of each quad drawn.
class RecordingRenderer : public engine::Renderer {
public:
    // The flag is the answer the sprite gets when it asks whether transparent texels matter to
    // this renderer; true stands for drawing into a stencil.
    explicit RecordingRenderer(bool coversTransparent = false) : _coversTransparent(coversTransparent) {}
    void beginFrame(const engine::Color4B&) override {}
    void endFrame() override {}
    void drawTriangles(Texture2D*, BlendMode, std::span<const Vertex> vertices, std::span<const std::uint16_t>) override {
        // The span is only a view of the caller's vertices, so they are copied to outlive the
        // call. One call makes one entry, which lets the tests count draws by the size of quads.
        quads.emplace_back(vertices.begin(), vertices.end());
    }
    void beginStencil(float, bool) override {}
    void beginMaskedContent() override {}
    void endStencil() override {}
    bool coversTransparentTexels() const override { return _coversTransparent; }
    engine::Size getFrameSize() const override { return {720, 1200}; }

    std::vector<std::vector<Vertex>> quads;

private:
    bool _coversTransparent;
};

// 40 x 30 texels, transparent except a soft blob whose texels with alpha run from x 10 to 19
// and y 5 to 14 (rows counted from the top).
Texture2D* blobTexture() {
    std::vector<std::uint8_t> rgba(40 * 30 * 4, 0);
    for (int y = 5; y < 15; ++y) {
        for (int x = 10; x < 20; ++x) {
            // Rows follow each other from the top, four bytes a texel.
            std::uint8_t* texel = &rgba[static_cast<std::size_t>((y * 40 + x) * 4)];
            // Red grows with x and green with y, so a quad that samples the texture slightly off
            // shows other colours in the pixel comparison.
            texel[0] = static_cast<std::uint8_t>(25 * (x - 9));
            texel[1] = static_cast<std::uint8_t>(20 * (y - 4));
            texel[2] = 200;
            // Alpha grows by 30 for each texel inwards from the blob's nearest edge. The outermost
            // texels get 40, faint but not zero, so they must be kept; the middle gets 40 + 30 x 4
            // = 160.
            texel[3] = static_cast<std::uint8_t>(std::min(255, 40 + 30 * std::min({x - 10, 19 - x, y - 5, 14 - y})));
        }
    }
    return Texture2D::createWithRGBA(40, 30, rgba);
}

class SpriteTest : public ::testing::Test {
protected:
    // Sprites and textures come from factories that leave them to the autorelease pool; draining
    // it after each test frees them before the next.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

TEST_F(SpriteTest, DrawsOnlyTheTexelsThatCanShow) {
    Sprite* sprite = Sprite::createWithTexture(blobTexture());
    ASSERT_TRUE(sprite);
    sprite->setContentSize({80, 60});  // two units a texel
    RecordingRenderer renderer;
    sprite->draw(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 1u);
    const std::vector<Vertex>& quad = renderer.quads[0];
    // Texels 9..20 across and 4..15 down (one texel of filter reach); node space has y up.
    EXPECT_FLOAT_EQ(quad[0].position.x, 18);
    // The lowest texel kept is row 15, whose lower edge is 16 rows from the top: (30 - 16) x 2 =
    // 28. The upper edge is (30 - 4) x 2 = 52. Across, 9 x 2 = 18 and 21 x 2 = 42.
    EXPECT_FLOAT_EQ(quad[0].position.y, 28);
    EXPECT_FLOAT_EQ(quad[2].position.x, 42);
    EXPECT_FLOAT_EQ(quad[2].position.y, 52);
    EXPECT_FLOAT_EQ(quad[0].texCoord.x, 9.0f / 40);
    // Texture coordinates count from the top, so the lower corner has the larger value.
    EXPECT_FLOAT_EQ(quad[0].texCoord.y, 16.0f / 30);
    EXPECT_FLOAT_EQ(quad[2].texCoord.x, 21.0f / 40);
    EXPECT_FLOAT_EQ(quad[2].texCoord.y, 4.0f / 30);
}

TEST_F(SpriteTest, KeepsItsWholeQuadWhereTransparentTexelsCount) {
    Sprite* sprite = Sprite::createWithTexture(blobTexture(), Rect(0, 0, 40, 30));
    ASSERT_TRUE(sprite);
    // Here transparent texels count, so the quad must span all 40 x 30 texels even though most of
    // them are empty.
    RecordingRenderer stencil(true);
    sprite->draw(stencil, AffineTransform::identity());
    ASSERT_EQ(stencil.quads.size(), 1u);
    EXPECT_FLOAT_EQ(stencil.quads[0][0].position.x, 0);
    EXPECT_FLOAT_EQ(stencil.quads[0][2].position.x, 40);
    EXPECT_FLOAT_EQ(stencil.quads[0][2].position.y, 30);
}

TEST_F(SpriteTest, ARectangleOfOnlyTransparentTexelsDrawsNothing) {
    // Columns 25 to 39 lie right of the blob, which ends at column 19, also with the one texel of
    // filter reach added.
    Sprite* sprite = Sprite::createWithTexture(blobTexture(), Rect(25, 0, 15, 30));
    ASSERT_TRUE(sprite);
    RecordingRenderer renderer;
    sprite->draw(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.quads.empty());
}

struct Placement {
    const char* name;
    float scaleX, scaleY, degrees;
    BlendMode blend;
    float x, y;
    bool wholePixels;  // the software rasteriser copies both quads onto the same pixel grid
};

using Frame = engine::Image;

// Pixels the draw changed from the backdrop at the top-left corner.
std::vector<bool> changedPixels(const Frame& frame) {
    std::vector<bool> changed;
    for (int y = 0; y < frame.getHeight(); ++y) {
        // The corner pixel serves as the backdrop colour, so a placement must not draw there. The
        // leftmost one starts at x = 11.3.
        for (int x = 0; x < frame.getWidth(); ++x) changed.push_back(!(frame.pixelAt(x, y) == frame.pixelAt(0, 0)));
    }
    return changed;
}

// Every pixel changed in `a` has a changed pixel in `b` at most one pixel away.
bool coveredWithinOnePixel(const std::vector<bool>& a, const std::vector<bool>& b, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unchanged pixels of a demand nothing, so the test runs in one direction; callers
            // that want both call it twice with the arguments swapped.
            if (!a[static_cast<std::size_t>(y * width + x)]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // The bounds are tested first, because the index would be wrong or outside the
                    // vector for a neighbour beyond the frame.
                    near = nx >= 0 && ny >= 0 && nx < width && ny < height && b[static_cast<std::size_t>(ny * width + nx)];
                }
            }
            if (!near) return false;
        }
    }
    return true;
}

// The trimmed quad against the whole one, over a backdrop it blends with: the same pixels where
// both land on whole pixels; elsewhere the software rasteriser may round the smaller rectangle
// onto the neighbouring pixel, but nothing that shows is cut off. Turned and mirrored sprites
// draw whole.
TEST_F(SpriteTest, TrimmedDrawShowsWhatTheWholeQuadShows) {
    const std::vector<Placement> placements{
        {"unscaled", 1, 1, 0, BlendMode::Alpha, 80, 30, true},
        {"scaled up unevenly", 3, 2, 0, BlendMode::Alpha, 20, 30, true},
        {"mirrored, additive", -2, 2, 0, BlendMode::Additive, 130, 10, true},
        {"between pixels", 3.3f, 2.6f, 0, BlendMode::Alpha, 11.3f, 7.8f, false},
        {"turned", 2.7f, 3.1f, 23, BlendMode::Alpha, 80.4f, 30.2f, true},
        {"turned a half, additive", 2, 2, 180, BlendMode::Additive, 130, 110, true},
    };
    // One texture serves all placements; the pool is not drained until TearDown, so the pointer
    // stays valid through the loop.
    Texture2D* texture = blobTexture();
    constexpr int kWidth = 160, kHeight = 140;
    for (const Placement& p : placements) {
        const float radians = p.degrees * 3.14159265f / 180;
        // Scale and turn first, then move to (x, y). Turned by 180 degrees at scale 2 the matrix
        // is about (-2, 0, 0, -2), so the sprite extends left and down from (130, 110).
        const AffineTransform place{p.scaleX * std::cos(radians), p.scaleX * std::sin(radians),
                                    -p.scaleY * std::sin(radians), p.scaleY * std::cos(radians), p.x, p.y};
        // Each frame gets a renderer of its own and the same backdrop, so the two differ by
        // nothing but the draw. Design size equals frame size, which makes one unit one pixel.
        const auto frameOf = [&](auto draw) {
            auto renderer = engine::SdlRenderer::createOffscreen({kWidth, kHeight});
            renderer->setDesignSize({kWidth, kHeight});
            renderer->beginFrame({30, 60, 90, 255});
            draw(*renderer);
            renderer->endFrame();
            return renderer->readFrame();
        };
        const auto trimmed = frameOf([&](engine::Renderer& renderer) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setBlendMode(p.blend);
            sprite->draw(renderer, place);
        });
        // Bypasses Sprite, so no trimming can take place in the reference frame.
        const auto whole = frameOf([&](engine::Renderer& renderer) {
            engine::drawQuad(renderer, place, Rect(0, 0, 40, 30), {}, {255, 255, 255, 255}, texture, p.blend);
        });
        // Fatal, because both results are dereferenced below.
        ASSERT_TRUE(trimmed && whole) << p.name;
        const std::vector<bool> trimmedShows = changedPixels(*trimmed), wholeShows = changedPixels(*whole);
        // Two blank frames would be equal too, so the comparison means something only if the
        // reference shows the blob.
        ASSERT_GT(std::count(wholeShows.begin(), wholeShows.end(), true), 50) << p.name << ": the blob must show";
        if (p.wholePixels) {
            EXPECT_TRUE(trimmed->getPixels() == whole->getPixels()) << p.name;
        } else {
            // The first direction catches visible parts that were cut off, the second catches
            // pixels drawn where the whole quad shows nothing.
            EXPECT_TRUE(coveredWithinOnePixel(wholeShows, trimmedShows, kWidth, kHeight)) << p.name;
            EXPECT_TRUE(coveredWithinOnePixel(trimmedShows, wholeShows, kWidth, kHeight)) << p.name;
        }
    }
}

}  // namespace
