// A hit on the plane shows: at play size its sparks cover a clear patch around the hit, over the
// plane itself, for most of the 0.6 s they live.
#include <cstdio>
#include <cstdlib>

#include "tests/feel/OffscreenCamera.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

class HitSparksTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        ASSERT_TRUE(camera.ready());
        startWithWave();
        freezeWave();
        // The exhaust trail flickers on its own; only the sparks may change the picture.
        for (engine::Node* child : plane()->getChildren()) child->setVisible(false);
    }

    feeltest::OffscreenCamera camera{*this};
};

// Pixels within `radius` of `centre` (design units, origin bottom left) that differ clearly.
int changedAround(const engine::Image& before, const engine::Image& after, const engine::Vec2& centre, int radius) {
    int changed = 0;
    const int cx = static_cast<int>(centre.x);
    const int cy = feeltest::OffscreenCamera::kHeight - static_cast<int>(centre.y);
    for (int y = cy - radius; y < cy + radius; ++y) {
        for (int x = cx - radius; x < cx + radius; ++x) {
            const engine::Image::Pixel a = before.pixelAt(x, y);
            const engine::Image::Pixel b = after.pixelAt(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120;
        }
    }
    return changed;
}

TEST_F(HitSparksTest, AHitCoversAClearPatchForMostOfTheSparksLife) {
    plane()->setPosition(360, 500);
    const engine::Image calm = camera.shoot("hit_before");
    putEnemyBullet(plane()->getPosition(), 3);
    const engine::Vec2 hit = plane()->getPosition();
    int peak = 0, clearFrames = 0;
    for (int frame = 1; frame <= 36; ++frame) {
        const engine::Image now = camera.shoot("hit_" + std::to_string(frame));
        const int changed = changedAround(calm, now, hit, 80);
        peak = std::max(peak, changed);
        clearFrames += changed >= 2000;  // a patch of about 45 x 45 pixels
    }
    ASSERT_LT(plane()->getHealth(), 200) << "the plane was hit";
    std::printf("sparks: at most %d changed pixels, %d frames with a clear patch\n", peak, clearFrames);
    EXPECT_GE(peak, 3500);
    EXPECT_GE(clearFrames, 18) << "of the 36 frames the sparks live";
}

}  // namespace
}  // namespace playtest
