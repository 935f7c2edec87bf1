// Frame animations: which frame shows on which frame of the game loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

// A vertical strip of three 60 x 32 frames, as the flies use.
class AnimateTest : public actiontest::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        RefPtr<Texture2D> strip = Texture2D::createWithRGBA(60, 96, std::vector<std::uint8_t>(60 * 96 * 4, 255));
        for (int i = 0; i < 3; ++i) frames.emplace_back(SpriteFrame::createWithTexture(strip.get(), Rect(0, 32.0f * i, 60, 32)));
        sprite = Sprite::createWithSpriteFrame(frames[0].get());
        scene()->addChild(sprite);
    }

    // Index of the frame the sprite shows, or -1.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<RefPtr<SpriteFrame>> frames;
    Sprite* sprite = nullptr;  // kept alive by the scene
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLoopRepeatsWithoutDrift) {
    // The fly flap: frames 1, 2, 0 at 0.1 s each, for ever.
    auto* flap = Animation::create({frames[1].get(), frames[2].get(), frames[0].get()}, 0.1f);
    sprite->runAction(RepeatForever::create(Animate::create(flap)));
    std::vector<int> seen;
    for (int frame = 1; frame <= 180; ++frame) {
        step();
        seen.push_back(shown());
    }
    const int order[] = {1, 2, 0};
    for (int frame = 1; frame <= 180; ++frame) {
        // Frame k of the loop ends k/60 s in: the next picture is due on frames 6, 12, 18, ...
        ASSERT_EQ(seen[static_cast<std::size_t>(frame - 1)], order[(frame / 6) % 3]) << "frame " << frame;
    }
}

TEST_F(AnimateTest, LoopsAndRestoresTheOriginalFrameWhenItCompletes) {
    auto* blink = Animation::create({frames[1].get(), frames[2].get()}, 0.1f, 2);
    blink->setRestoreOriginalFrame(true);
    auto* animate = Animate::create(blink);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite->runAction(animate);
    step();
    EXPECT_EQ(shown(), 1);
    step(11);
    EXPECT_EQ(shown(), 1);  // second loop, frame 12
    step(6);
    EXPECT_EQ(shown(), 2);
    step(5);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStays) {
    sprite->runAction(Animate::create(Animation::create({frames[2].get(), frames[1].get()}, 0.04f)));
    step(10);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimateTest, ATargetThatIsNotASpriteIsLeftAlone) {
    node->runAction(Animate::create(Animation::create({frames[1].get()}, 0.1f)));
    EXPECT_EQ(framesUntilIdle(), 6);
}

}  // namespace
