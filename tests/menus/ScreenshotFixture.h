#pragma once
// Screenshot fixture for the menus and panels: draws through the offscreen backend on a short and
// on a tall frame and checks each part by hiding it. Set GW_MENU_SHOTS to a directory to keep the
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "menus/MenuFixture.h"

namespace menutest {

struct FrameCase {
    const char* name;
    engine::Size frame;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

// The two frames every screenshot test runs on.
inline auto screenshotFrames() {
    return testing::Values(FrameCase{"720x1000", {720, 1000}}, FrameCase{"1080x2340", {1080, 2340}});
}
inline std::string screenshotFrameName(const testing::TestParamInfo<FrameCase>& info) {
    return info.param.frame.width > 720 ? "Tall" : "Short";
}

// A node's box in design space.
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                      engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = toWorld.apply(corner);
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

class ScreenshotTest : public MenuTest, public testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        director().setFrameSize(GetParam().frame);
        renderer = engine::SdlRenderer::createOffscreen(GetParam().frame);
        ASSERT_TRUE(renderer);
        setRenderer(renderer.get());
    }
    void TearDown() override { setRenderer(nullptr); }

    // One more frame, kept as `name` when GW_MENU_SHOTS is set.
    engine::Image shoot(const std::string& name = "") {
        step();
        std::optional<engine::Image> frame = renderer->readFrame();
        EXPECT_TRUE(frame);
        if (!frame) return engine::Image();
        const char* dir = std::getenv("GW_MENU_SHOTS");
        if (dir && !name.empty()) frame->saveToPNG(std::string(dir) + "/" + name + "_" + GetParam().name + ".png");
        return std::move(*frame);
    }

    // A design-space box in pixels of the frame (origin top left), clipped to it.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox pixelBox(const engine::Image& image, const engine::Rect& box) const {
        const float sx = director().getScaleX(), sy = director().getScaleY();
        return {std::max(0, static_cast<int>(box.origin.x * sx)),
                std::max(0, static_cast<int>((1200 - box.origin.y - box.size.height) * sy)),
                std::min(image.getWidth(), static_cast<int>((box.origin.x + box.size.width) * sx)),
                std::min(image.getHeight(), static_cast<int>((1200 - box.origin.y) * sy))};
    }

    static bool differs(const engine::Image::Pixel& p, const engine::Image::Pixel& q) {
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }

    // The share of pixels in a design-space box that differ between two frames.
    double changedShare(const engine::Image& a, const engine::Image& b, const engine::Rect& box) const {
        const PixelBox px = pixelBox(a, box);
        int changed = 0, total = 0;
        for (int y = px.y0; y < px.y1; y += 2) {
            for (int x = px.x0; x < px.x1; x += 2) {
                changed += differs(a.pixelAt(x, y), b.pixelAt(x, y));
                ++total;
            }
        }
        return total ? static_cast<double>(changed) / total : 0;
    }

    double brightness(const engine::Image& image, const engine::Rect& box) const {
        const PixelBox px = pixelBox(image, box);
        double sum = 0;
        int count = 0;
        for (int y = px.y0; y < px.y1; y += 2) {
            for (int x = px.x0; x < px.x1; x += 2) {
                const engine::Image::Pixel p = image.pixelAt(x, y);
                sum += p.r + p.g + p.b;
                ++count;
            }
        }
        return count ? sum / count : 0;
    }

    // The node lies inside the screen and most of its box is its own picture, not what is behind.
    void expectShownInFull(engine::Node* node, const engine::Image& with, double minShare, const char* what) {
        SCOPED_TRACE(what);
        const engine::Rect box = worldBox(node);
        EXPECT_GE(box.origin.x, 0);
        EXPECT_GE(box.origin.y, 0);
        EXPECT_LE(box.origin.x + box.size.width, 720);
        EXPECT_LE(box.origin.y + box.size.height, 1200);
        node->setVisible(false);
        const engine::Image without = shoot();
        node->setVisible(true);
        EXPECT_GT(changedShare(with, without, box), minShare);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

}  // namespace menutest
