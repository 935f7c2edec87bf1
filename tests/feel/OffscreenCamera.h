#pragma once
// Frames of a harnessed game drawn off screen, for the tests that judge what a player sees. Set
// GW_FEEL_SHOTS to a directory to keep each picture as <name>.png.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OffscreenFrame.h"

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
        engine::Image frame = testsupport::shootFrame(_harness, *_renderer);
        const char* dir = std::getenv("GW_FEEL_SHOTS");
        if (dir && !frame.empty()) frame.saveToPNG(std::string(dir) + "/" + name + ".png");
        return frame;
    }

private:
    testsupport::GameHarness& _harness;
    std::unique_ptr<engine::SdlRenderer> _renderer;
};

}  // namespace feeltest
