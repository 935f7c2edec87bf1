#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/DesktopPlatform.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

namespace desktoptest {

// A running scene with the desktop platform answering the bridges, its frames counted as the
// host counts them.
class PlatformTest : public testsupport::DirectorTest {
protected:
    explicit PlatformTest(desktop::PlatformOptions options = {}) : platform(std::move(options)) {}

    // `count` frames, the platform told of each before it runs.
    void advance(int count) {
        for (int i = 0; i < count; ++i) {
            platform.beforeFrame(++frame);
            step(1);
        }
    }

    bool panelShown() { return scene()->getChildByName(desktop::AdOverlay::kPanelName) != nullptr; }

    desktop::DesktopPlatform platform;
    std::uint64_t frame = 0;
};

}  // namespace desktoptest
