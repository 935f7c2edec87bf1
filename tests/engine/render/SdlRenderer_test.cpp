/*
 * Draws rectangles through an offscreen SdlRenderer and reads the frame back to check single
 * pixels. A test opens a frame with beginFrame, draws, then ends it and reads the image, usually
 * through finish. Clipping adds an inner order: beginStencil, the shape, beginMaskedContent, the
 * content, endStencil. Design units have y up and pixels have y down, so with the default 720 x
 * 1200 frame a design height y lies at row 1200 - y. Other tests follow texture uploads through
 * the renderer's count of them.
 */
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"

namespace {

using engine::BlendMode;
using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::SdlRenderer;
using engine::Texture2D;
using engine::Vertex;

using Pixel = Image::Pixel;
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Color4B kGreenColor{0, 255, 0, 255};

// A texture of 2 x 2 blocks of `block` x `block` texels, first row on top.
Texture2D* makeBlocks(int block, std::array<Color4B, 4> colours) {
    const int size = block * 2;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Integer division picks the block: with block 2, texel (3, 1) gives 0 * 2 + 1, the
            // second colour, at the top right.
            const Color4B c = colours[static_cast<std::size_t>((y / block) * 2 + x / block)];
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture2D::createWithRGBA(size, size, pixels);
}

// Draws `rect` (design units) as two triangles; texture coordinates span the whole texture.
void drawRect(engine::Renderer& renderer, const Rect& rect, Color4B color, Texture2D* texture = nullptr,
              BlendMode blend = BlendMode::Alpha) {
    const float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    // The corners run bottom left, bottom right, top right, top left. The lower edge gets texture
    // coordinate 1 and the upper edge 0, because a texture's first row is its top while design y
    // grows upwards.
    const std::array<Vertex, 4> vertices{{{{x0, y0}, color, {0, 1}},
                                          {{x1, y0}, color, {1, 1}},
                                          {{x1, y1}, color, {1, 0}},
                                          {{x0, y1}, color, {0, 0}}}};
    // Both triangles use corners 0 and 2, so they meet along that diagonal and cover the rectangle
    // once.
    const std::array<std::uint16_t, 6> indices{0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, blend, vertices, indices);
}

// Shared helpers for the renderer tests. Draining the pool after each test releases autoreleased
// objects there, so they do not pile up into the next one.
class SdlRendererTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    // The default size equals the default design size, so one design unit is one pixel. EXPECT is
    // used because ASSERT needs a function returning void; a failed creation still returns null to
    // the caller.
    std::unique_ptr<SdlRenderer> makeRenderer(float width = 720, float height = 1200) {
        auto renderer = SdlRenderer::createOffscreen({width, height});
        EXPECT_TRUE(renderer);
        return renderer;
    }
    // The frame must be ended before it is read. If reading fails, the test is marked failed and
    // goes on with an empty image.
    static Image finish(SdlRenderer& renderer) {
        renderer.endFrame();
        std::optional<Image> frame = renderer.readFrame();
        EXPECT_TRUE(frame);
        return frame ? std::move(*frame) : Image();
    }
};

// The default design size is 720 x 1200, so the 360 x 600 rectangle becomes 180 x 200 pixels:
// columns 0 to 179, rows 200 to 399. The probes stay a few pixels off those edges.
TEST_F(SdlRendererTest, DesignSpaceIsStretchedOntoTheFramePerAxisWithYUp) {
    auto renderer = makeRenderer(360, 400);  // x halves, y thirds
    renderer->beginFrame({0, 0, 0, 255});
    drawRect(*renderer, {0, 0, 360, 600}, {255, 0, 0, 255});
    const Image frame = finish(*renderer);
    ASSERT_EQ(frame.getWidth(), 360);
    ASSERT_EQ(frame.getHeight(), 400);
    EXPECT_EQ(renderer->getFrameSize(), engine::Size(360, 400));
    EXPECT_EQ(frame.pixelAt(2, 398), (Pixel{255, 0, 0, 255}));    // bottom left
    EXPECT_EQ(frame.pixelAt(177, 202), (Pixel{255, 0, 0, 255}));  // just inside both edges
    EXPECT_EQ(frame.pixelAt(182, 398), kBlack);                   // right of x = 360
    EXPECT_EQ(frame.pixelAt(2, 197), kBlack);                     // above y = 600
}

TEST_F(SdlRendererTest, TexturesMapTheirFirstRowToTheTopAndModulateByVertexColour) {
    auto renderer = makeRenderer();
    // Blocks of two texels: SDL's software renderer mis-samples textures only two texels wide.
    engine::RefPtr<Texture2D> quadrants(makeBlocks(2, {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}}));
    renderer->beginFrame({0, 0, 0, 255});
    drawRect(*renderer, {0, 0, 720, 1200}, {255, 255, 255, 255}, quadrants.get());
    // This square covers rows 1100 to 1199. Pixel (80, 1180) is 0.8 across and 0.8 down, in the
    // white bottom right block, so it shows the vertex colour.
    drawRect(*renderer, {0, 0, 100, 100}, {255, 0, 255, 255}, quadrants.get());  // white texel -> magenta
    const Image frame = finish(*renderer);
    EXPECT_EQ(frame.pixelAt(100, 100), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frame.pixelAt(620, 100), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame.pixelAt(100, 800), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(frame.pixelAt(620, 800), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(frame.pixelAt(80, 1180).r, 255);
    EXPECT_EQ(frame.pixelAt(80, 1180).g, 0);
}

// Nine-patch pieces meet on edges between pixels; no background may show along a shared edge.
TEST_F(SdlRendererTest, RectanglesSharingAnEdgeBetweenPixelsLeaveNoGap) {
    auto renderer = makeRenderer(100, 40);
    // With the design size equal to the frame size, an edge at 10.4 really falls inside pixel
    // column 10 instead of being scaled elsewhere.
    renderer->setDesignSize({100, 40});
    engine::RefPtr<Texture2D> green(makeBlocks(2, {{kGreenColor, kGreenColor, kGreenColor, kGreenColor}}));
    // The null texture tests plain fills, the green one textured drawing; the expected pixels are
    // the same.
    for (Texture2D* texture : {static_cast<Texture2D*>(nullptr), green.get()}) {
        renderer->beginFrame({0, 0, 0, 255});
        for (const auto& [left, right] : {std::pair{0.5f, 10.4f}, {10.4f, 20.7f}, {20.7f, 31.45f}, {31.45f, 60.0f}}) {
            drawRect(*renderer, {left, 10.5f, right - left, 20.6f}, kGreenColor, texture);
        }
        const Image frame = finish(*renderer);
        // Columns 1 to 58 take in the shared edges at 10.4, 20.7 and 31.45 but leave out the outer
        // ends at 0.5 and 60, where coverage is not the point.
        for (int x = 1; x < 59; ++x) EXPECT_EQ(frame.pixelAt(x, 20), kGreen) << "x " << x << (texture ? ", textured" : "");
    }
}

TEST_F(SdlRendererTest, TexturesUploadedAheadReachTheGpuAFewEachFrameBeforeTheirFirstDraw) {
    auto renderer = makeRenderer(64, 64);
    std::vector<engine::RefPtr<Texture2D>> large;  // 640,000 pixels each: two fit one frame's budget
    for (int i = 0; i < 3; ++i) {
        large.emplace_back(Texture2D::createWithRGBA(800, 800, std::vector<std::uint8_t>(800 * 800 * 4, 255)));
        ASSERT_TRUE(large.back());
        renderer->uploadAhead(*large.back());
    }
    // uploadAhead only queues a texture. The uploads happen in beginFrame, two in the first frame
    // and the remaining one in the second, before anything is drawn.
    EXPECT_EQ(renderer->getUploadedTextureCount(), 0u);
    renderer->beginFrame({0, 0, 0, 255});
    EXPECT_EQ(renderer->getUploadedTextureCount(), 2u);
    finish(*renderer);
    renderer->beginFrame({0, 0, 0, 255});
    EXPECT_EQ(renderer->getUploadedTextureCount(), 3u);
    drawRect(*renderer, {0, 0, 64, 64}, {255, 255, 255, 255}, large[0].get());  // no second upload
    finish(*renderer);
    EXPECT_EQ(renderer->getUploadedTextureCount(), 3u);
}

TEST_F(SdlRendererTest, AlphaAndAdditiveBlending) {
    auto renderer = makeRenderer();
    // The clear colour has alpha 0 on purpose, to show that the frame read back still has alpha
    // 255.
    renderer->beginFrame({0, 0, 0, 0});
    drawRect(*renderer, {0, 0, 100, 100}, {255, 255, 255, 128});
    drawRect(*renderer, {200, 0, 100, 100}, {255, 0, 0, 255});
    // Added to the red square beneath, green gives 255, 255, 0; alpha blending would have left
    // pure green.
    drawRect(*renderer, {200, 0, 100, 100}, {0, 255, 0, 255}, nullptr, BlendMode::Additive);
    const Image frame = finish(*renderer);
    EXPECT_NEAR(frame.pixelAt(50, 1150).r, 128, 2);
    EXPECT_EQ(frame.pixelAt(250, 1150), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(frame.pixelAt(150, 1150), kBlack);  // the frame is opaque even for a transparent clear colour
}

TEST_F(SdlRendererTest, UploadsAreDroppedOnceTheirTextureDies) {
    auto renderer = makeRenderer(72, 120);
    {
        engine::RefPtr<Texture2D> texture(Texture2D::createWithRGBA(1, 1, {255, 255, 255, 255}));
        // Draining drops the pool's hold on the texture, so the RefPtr alone keeps it alive and
        // the end of this block destroys it.
        engine::AutoreleasePool::instance().drain();
        renderer->beginFrame({0, 0, 0, 255});
        drawRect(*renderer, {0, 0, 10, 10}, {255, 255, 255, 255}, texture.get());
        // A second draw of the same texture must reuse its upload, hence the count of 1 below.
        drawRect(*renderer, {20, 0, 10, 10}, {255, 255, 255, 255}, texture.get());
        renderer->endFrame();
        EXPECT_EQ(renderer->getUploadedTextureCount(), 1u);
    }
    // The count is checked after one more frame, which draws nothing, so the renderer has had a
    // whole frame in which to drop the dead texture's upload.
    renderer->beginFrame({0, 0, 0, 255});
    renderer->endFrame();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, RectangleStencilClipsToExactPixels) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        auto renderer = makeRenderer();
        renderer->beginFrame({0, 0, 0, 255});
        // A threshold of 1 turns the alpha test off, so the shape marks the mask by its geometry
        // alone, even with alpha 0.
        renderer->beginStencil(1.0f, inverted);
        drawRect(*renderer, {100, 100, 200, 200}, {0, 0, 0, 0});  // transparent, but no alpha test
        renderer->beginMaskedContent();
        drawRect(*renderer, {0, 0, 720, 1200}, kGreenColor);
        renderer->endStencil();
        const Image frame = finish(*renderer);
        const Pixel inside = inverted ? kBlack : kGreen, outside = inverted ? kGreen : kBlack;
        // Design x 100..300, y 100..300 are pixel columns 100..299 and rows 900..1099.
        for (auto [x, y] : {std::pair{100, 900}, {299, 1099}, {200, 1000}}) EXPECT_EQ(frame.pixelAt(x, y), inside);
        // Columns 99 and 300 and rows 899 and 1100 are the first ones outside, so a clip that is
        // off by one pixel on any side fails.
        for (auto [x, y] : {std::pair{99, 1000}, {300, 1000}, {200, 899}, {200, 1100}, {5, 5}})
            EXPECT_EQ(frame.pixelAt(x, y), outside) << x << "," << y;
    }
}

TEST_F(SdlRendererTest, AlphaThresholdTestsTheStencilsTexture) {
    // Left half opaque, right half transparent.
    const Color4B opaque{255, 255, 255, 255}, clear{255, 255, 255, 0};
    // The list runs row by row, so opaque, clear, opaque, clear makes vertical halves.
    engine::RefPtr<Texture2D> halves(makeBlocks(2, {opaque, clear, opaque, clear}));
    for (const float threshold : {0.5f, 1.0f}) {
        SCOPED_TRACE(threshold);
        auto renderer = makeRenderer();
        renderer->beginFrame({0, 0, 0, 255});
        renderer->beginStencil(threshold, false);
        drawRect(*renderer, {0, 0, 400, 400}, {255, 255, 255, 255}, halves.get());
        renderer->beginMaskedContent();
        drawRect(*renderer, {0, 0, 720, 1200}, kGreenColor);
        renderer->endStencil();
        const Image frame = finish(*renderer);
        EXPECT_EQ(frame.pixelAt(50, 1100), kGreen);
        // Column 350 lies in the transparent half, x 200 to 400. A threshold of 0.5 rejects it
        // there; at 1 nothing is tested and the whole square counts. Column 500 is outside the
        // square in both runs.
        EXPECT_EQ(frame.pixelAt(350, 1100), threshold < 1 ? kBlack : kGreen);
        EXPECT_EQ(frame.pixelAt(500, 1100), kBlack);
    }
}

TEST_F(SdlRendererTest, NestedStencilsIntersectAndKeepWhatIsUnderneath) {
    auto renderer = makeRenderer();
    renderer->beginFrame({0, 0, 255, 255});
    renderer->beginStencil(1.0f, false);
    drawRect(*renderer, {0, 0, 400, 1200}, {255, 255, 255, 255});
    renderer->beginMaskedContent();
    drawRect(*renderer, {0, 0, 720, 1200}, {255, 0, 0, 255});
    // Opened while the outer mask is still in force, so green needs both shapes: x 0 to 400 and x
    // 200 to 720 leave 200 to 400. Each beginStencil needs its own endStencil, the inner one
    // first.
    renderer->beginStencil(1.0f, false);
    drawRect(*renderer, {200, 0, 520, 1200}, {255, 255, 255, 255});
    renderer->beginMaskedContent();
    drawRect(*renderer, {0, 0, 720, 1200}, kGreenColor);
    renderer->endStencil();
    renderer->endStencil();
    const Image frame = finish(*renderer);
    // Neither white shape may show: red stays where only the outer mask applies, and column 500,
    // under the inner shape alone, keeps the clear colour.
    EXPECT_EQ(frame.pixelAt(100, 600), (Pixel{255, 0, 0, 255}));  // outer only
    EXPECT_EQ(frame.pixelAt(300, 600), kGreen);                   // both
    EXPECT_EQ(frame.pixelAt(500, 600), (Pixel{0, 0, 255, 255}));  // neither: the clear colour
}

TEST_F(SdlRendererTest, AStencilLeftOpenIsClosedAtTheEndOfTheFrame) {
    // Capturing starts before the frame, so that the message logged by endFrame is caught.
    testsupport::LogCapture log;
    auto renderer = makeRenderer(72, 120);
    renderer->beginFrame({0, 0, 0, 255});
    renderer->beginStencil(1.0f, false);
    drawRect(*renderer, {0, 0, 10, 10}, {255, 255, 255, 255});
    renderer->endFrame();
    EXPECT_TRUE(log.contains("stencil was left open"));
    renderer->beginFrame({0, 0, 0, 255});
    // At a tenth of the design size, the left-open shape covers one pixel in the bottom left
    // corner. Had its clip survived into this frame, pixel (30, 30) would stay black.
    drawRect(*renderer, {0, 0, 720, 1200}, kGreenColor);
    EXPECT_EQ(finish(*renderer).pixelAt(30, 30), kGreen);
}

}  // namespace
