// A hit on the plane reads as damage at play size: the plane blinks red for a moment and the
// health bar pulses (it and its heart grow, its frame turns red), and both are back to their own
// look once their time is over. A hit the shield takes shows neither.
#include <algorithm>
#include <vector>

#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

// What a frame shows of the hit.
struct HitLook {
    bool planeRed;
    bool barPulsing;
};

// Lengths of the runs of frames in which `on` holds.
std::vector<int> runsWhere(const std::vector<HitLook>& frames, bool HitLook::*on) {
    std::vector<int> runs;
    bool previous = false;
    for (const HitLook& look : frames) {
        if (look.*on && !previous) runs.push_back(0);
        if (look.*on) ++runs.back();
        previous = look.*on;
    }
    return runs;
}

class HitFlashTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        startWithWave();
        freezeWave();
        for (engine::Node* child : layer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (!sprite) continue;
            if (sprite->getTexture() == MySprite::getTexttureCacle(img::kBgHearth)) frame = sprite;
            if (sprite->getTexture() == MySprite::getTexttureCacle(img::kIcHearth)) heart = sprite;
        }
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(heart, nullptr);
    }

    // The look now; the bar's three parts pulse together or not at all.
    HitLook look() const {
        const bool fillGrown = screen->healthBar->getScaleY() > 1;
        const bool frameGrown = frame->getScaleY() > 1 && frame->getColor() == PlayScreen::kPulseFrameTint;
        const bool heartGrown = heart->getScaleX() > 1 && heart->getScaleY() > 1;
        EXPECT_TRUE(fillGrown == frameGrown && frameGrown == heartGrown) << fillGrown << frameGrown << heartGrown;
        const engine::Color3B colour = plane()->getColor();
        EXPECT_TRUE(colour == engine::Color3B::WHITE || colour == MainPlaneModel::kHitTint);
        return {colour == MainPlaneModel::kHitTint, fillGrown};
    }
    bool unmarked() const {
        const HitLook now = look();
        return !now.planeRed && !now.barPulsing && frame->getColor() == engine::Color3B::WHITE &&
               frame->getScaleY() == 1 && heart->getScaleX() == 1 && screen->healthBar->getScaleY() == 1;
    }
    // The looks of `frames` frames, the first being the frame of the contact.
    std::vector<HitLook> watch(int frames) {
        std::vector<HitLook> looks;
        for (int i = 0; i < frames; ++i) {
            step();
            looks.push_back(look());
            EXPECT_FLOAT_EQ(barScale(), plane()->getHealth() / 200.f) << "the fill still shows the health";
        }
        return looks;
    }

    engine::Sprite* frame = nullptr;
    engine::Sprite* heart = nullptr;
};

TEST_F(HitFlashTest, AHitBlinksThePlaneRedAndPulsesTheBarUntilTheirTimeIsOver) {
    ASSERT_TRUE(unmarked());
    putEnemyBullet(plane()->getPosition());
    const int longest = std::max(MainPlaneModel::kHitFlash.totalFrames(), PlayScreen::kHealthPulse.totalFrames());
    const std::vector<HitLook> looks = watch(longest + 2);
    ASSERT_EQ(plane()->getHealth(), 169);
    EXPECT_TRUE(looks.front().planeRed && looks.front().barPulsing) << "from the frame of the hit";

    const std::vector<int> flashes = runsWhere(looks, &HitLook::planeRed);
    const std::vector<int> pulses = runsWhere(looks, &HitLook::barPulsing);
    ASSERT_EQ(flashes.size(), static_cast<std::size_t>(MainPlaneModel::kHitFlash.blinks));
    ASSERT_EQ(pulses.size(), static_cast<std::size_t>(PlayScreen::kHealthPulse.blinks));
    for (int length : flashes) EXPECT_NEAR(length, MainPlaneModel::kHitFlash.onFrames, 1);
    for (int length : pulses) EXPECT_NEAR(length, PlayScreen::kHealthPulse.onFrames, 1);
    for (std::size_t i = MainPlaneModel::kHitFlash.totalFrames(); i < looks.size(); ++i) {
        EXPECT_FALSE(looks[i].planeRed) << "frame " << i;
    }
    for (std::size_t i = PlayScreen::kHealthPulse.totalFrames(); i < looks.size(); ++i) {
        EXPECT_FALSE(looks[i].barPulsing) << "frame " << i;
    }
    EXPECT_TRUE(unmarked());
    EXPECT_EQ(plane()->getActionByTag(MainPlaneModel::kActionTagHitFlash), nullptr) << "the flash is over";
    EXPECT_EQ(heart->getActionByTag(PlayScreen::kActionTagHealthPulse), nullptr) << "the pulse is over";
}

TEST_F(HitFlashTest, ASecondHitStartsTheFlashAndThePulseOver) {
    putEnemyBullet(plane()->getPosition());
    watch(MainPlaneModel::kHitFlash.totalFrames() - 4);
    putEnemyBullet(plane()->getPosition());
    const std::vector<HitLook> looks = watch(MainPlaneModel::kHitFlash.totalFrames() + 2);
    ASSERT_EQ(plane()->getHealth(), 138);
    EXPECT_EQ(runsWhere(looks, &HitLook::planeRed).size(), static_cast<std::size_t>(MainPlaneModel::kHitFlash.blinks));
    EXPECT_EQ(runsWhere(looks, &HitLook::barPulsing).size(), static_cast<std::size_t>(PlayScreen::kHealthPulse.blinks));
    EXPECT_TRUE(unmarked());
}

TEST_F(HitFlashTest, AHitTheShieldTakesShowsNeither) {
    shieldPlane();
    putEnemyBullet(plane()->getPosition());
    const std::vector<HitLook> looks = watch(20);
    ASSERT_EQ(plane()->getHealth(), 200);
    EXPECT_TRUE(runsWhere(looks, &HitLook::planeRed).empty());
    EXPECT_TRUE(runsWhere(looks, &HitLook::barPulsing).empty());
}

}  // namespace
}  // namespace playtest
