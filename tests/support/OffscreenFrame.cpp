/*
 * Steps the game and reads back the picture, and maps design points, whose y grows upwards, to
 * image rows counted from the top.
 */
#include "tests/support/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/SdlRenderer.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

engine::Image shootFrame(GameHarness& harness, engine::SdlRenderer& renderer) {
    harness.step();
    std::optional<engine::Image> frame = renderer.readFrame();
    EXPECT_TRUE(frame);
    return frame ? std::move(*frame) : engine::Image();
}

// Design y 1199.5 lands in row 0 and 0.5 in row 1199.
engine::Image::Pixel pixelAtDesign(const engine::Image& frame, engine::Vec2 design) {
    return frame.pixelAt(static_cast<int>(std::floor(design.x)), static_cast<int>(std::floor(1200 - design.y)));
}

}  // namespace testsupport
