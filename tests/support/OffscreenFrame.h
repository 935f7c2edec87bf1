#pragma once
// Frames drawn by the offscreen backend at the design size (720 x 1200), read back for checks.
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"

namespace engine {
class SdlRenderer;
}

namespace testsupport {

class GameHarness;

// Runs one frame of `harness` and reads it from `renderer`; an empty image (and a test failure)
// when it cannot be read.
engine::Image shootFrame(GameHarness& harness, engine::SdlRenderer& renderer);
// The pixel whose centre is nearest to a design point.
engine::Image::Pixel pixelAtDesign(const engine::Image& frame, engine::Vec2 design);

}  // namespace testsupport
