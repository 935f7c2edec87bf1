#pragma once
// Frames of a harnessed game drawn off screen, for the tests that judge what a player sees. Set
// GW_FEEL_SHOTS to a directory to keep each picture as <name>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "support/GameHarness.h"

namespace feeltest {

class OffscreenCamera {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1200;

    explicit OffscreenCamera(testsupport::GameHarness& harness)
        : _harness(harness), _renderer(engine::SdlRenderer::createOffscreen({kWidth, kHeight})) {
        harness.director().setFrameSize({kWidth, kHeight});
        if (_renderer) harness.setRenderer(_renderer.get());
    }
    ~OffscreenCamera() { _harness.setRenderer(nullptr); }
    OffscreenCamera(const OffscreenCamera&) = delete;
    OffscreenCamera& operator=(const OffscreenCamera&) = delete;

    bool ready() const { return _renderer != nullptr; }

    // Runs one frame and gives what it drew.
    engine::Image shoot(const std::string& name) {
        _harness.step();
        std::optional<engine::Image> frame = _renderer->readFrame();
        EXPECT_TRUE(frame);
        if (!frame) return engine::Image();
        if (const char* dir = std::getenv("GW_FEEL_SHOTS")) frame->saveToPNG(std::string(dir) + "/" + name + ".png");
        return std::move(*frame);
    }

private:
    testsupport::GameHarness& _harness;
    std::unique_ptr<engine::SdlRenderer> _renderer;
};

}  // namespace feeltest
