// The plane's shots and the enemies' drawn on the play backdrop at play size: every enemy shot
// stands out from the space behind it at least as clearly as the plane's own, and as drawn over
// space their colours stay far apart from the plane's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "gameplay/models/BulletModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "support/Hue.h"
#include "tests/feel/OffscreenCamera.h"

namespace {

constexpr float kStraightDown = -90;

struct ShotKind {
    const char* name;
    bool isMain;
    int type;
};

// The plane's two guns at the power they start with, and every enemy shot.
constexpr ShotKind kRedBolt{"red bolt", true, BulletModel::kTypeRed};
constexpr ShotKind kBlueBolt{"blue bolt", true, BulletModel::kTypeBlue};
constexpr ShotKind kAimedShot{"aimed shot", false, 0};
constexpr ShotKind kEnemyShots[] = {kAimedShot, {"boss bolt", false, 3}, {"boss orb", false, 4},
                                    {"boss fireball", false, 5}, {"boss spear", false, 6}};

// Spots of the backdrop the shots are drawn over: dark space, its blue haze, a bright galaxy.
constexpr engine::Vec2 kGalaxyAt{560, 260};
constexpr std::array<engine::Vec2, 7> kSpots{{
    {120, 1050}, {360, 900}, {600, 700}, {200, 600}, {420, 420}, {120, 200}, kGalaxyAt,
}};

// Brightness 0..1 of a pixel as the eye weighs the channels.
double luma(const engine::Image::Pixel& p) { return (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b) / 255; }

// How a shot shows over what is behind it, in pixels: those whose brightness differs clearly from
// the background's, and those of a hot core (near white and far brighter than the background).
struct Visibility {
    double clear = 0;
    double core = 0;
};

class ShotsTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        Res::getInstance()->initRes(0);
        ASSERT_TRUE(camera.ready());
        runScene(engine::createSceneWithPhysics());
        engine::Sprite* backdrop = MySprite::create(img::kBgGameplay);
        backdrop->setPosition(360, 600);
        scene()->addChild(backdrop);
        engine::Sprite* galaxy = MySprite::create(img::kGalaxy3);
        galaxy->setPosition(kGalaxyAt);
        scene()->addChild(galaxy);
    }

    // A still bullet of `kind` at `at`, `zoom` times its play size, flying up (the plane's) or
    // down (the enemies').
    BulletModel* put(const ShotKind& kind, const engine::Vec2& at, float zoom) {
        BulletModel* bullet = BulletModel::create(kind.isMain, kind.type, 1, kind.isMain ? 0 : kStraightDown);
        bullet->stopAllActions();
        bullet->setPosition(at);
        bullet->setScale(bullet->getScaleX() * zoom, bullet->getScaleY() * zoom);
        scene()->addChild(bullet);
        return bullet;
    }
    engine::Image shoot(const char* name) { return camera.shoot(name); }

    // The mean over the spots of how `kind` shows, at play size.
    Visibility visibilityOf(const ShotKind& kind) {
        const engine::Image space = shoot("shots_space");
        Visibility sum;
        for (const engine::Vec2& spot : kSpots) {
            BulletModel* bullet = put(kind, spot, 1);
            const engine::Image drawn = shoot("shots_one");
            const engine::Rect box = bullet->getBoundingBox();
            bullet->removeFromParent();
            for (int y = static_cast<int>(1200 - box.getMaxY()); y < static_cast<int>(1200 - box.getMinY()); ++y) {
                for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
                    const double behind = luma(space.pixelAt(x, y));
                    const double shown = luma(drawn.pixelAt(x, y));
                    sum.clear += std::abs(shown - behind) >= 0.25;
                    sum.core += shown >= 0.85 && shown - behind >= 0.4;
                }
            }
        }
        return {sum.clear / kSpots.size(), sum.core / kSpots.size()};
    }

    feeltest::OffscreenCamera camera{*this};
};

TEST_F(ShotsTest, EveryEnemyShotShowsOverSpaceAtLeastAsClearlyAsThePlanesShots) {
    const Visibility red = visibilityOf(kRedBolt);
    const Visibility blue = visibilityOf(kBlueBolt);
    const double clearest = std::max(red.clear, blue.clear);
    const double hottest = std::max(red.core, blue.core);
    std::printf("%-14s %6.1f clear, %6.1f core pixels\n", kRedBolt.name, red.clear, red.core);
    std::printf("%-14s %6.1f clear, %6.1f core pixels\n", kBlueBolt.name, blue.clear, blue.core);
    ASSERT_GT(hottest, 10) << "the plane's bolts have hot cores to compare with";
    for (const ShotKind& kind : kEnemyShots) {
        const Visibility enemy = visibilityOf(kind);
        std::printf("%-14s %6.1f clear, %6.1f core pixels\n", kind.name, enemy.clear, enemy.core);
        EXPECT_GE(enemy.clear, clearest) << kind.name;
        EXPECT_GE(enemy.core, hottest) << kind.name;
    }
}

// Mean colour of the pixels inside `node`'s box that its drawing changed from `before`.
std::array<double, 3> drawnColour(const engine::Image& before, const engine::Image& after, const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = static_cast<int>(1200 - box.getMaxY()); y < static_cast<int>(1200 - box.getMinY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const engine::Image::Pixel a = before.pixelAt(x, y);
            const engine::Image::Pixel b = after.pixelAt(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 90) continue;
            sum[0] += b.r;
            sum[1] += b.g;
            sum[2] += b.b;
            ++count;
        }
    }
    EXPECT_GT(count, 100) << "the shot shows";
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
}

TEST_F(ShotsTest, AnEnemysAimedShotShowsFarInHueFromBothOfThePlanesShotsOverSpace) {
    const engine::Image space = shoot("shots_backdrop");
    // Play size at the top, four times it below.
    put(kRedBolt, {120, 900}, 1);
    put(kBlueBolt, {180, 900}, 1);
    for (std::size_t i = 0; i < std::size(kEnemyShots); ++i) {
        put(kEnemyShots[i], {240 + 70 * static_cast<float>(i), 900}, 1);
    }
    put(kEnemyShots[1], {160, 600}, 4);
    BulletModel* red = put(kRedBolt, {300, 600}, 4);
    BulletModel* blue = put(kBlueBolt, {420, 600}, 4);
    BulletModel* theirs = put(kAimedShot, {560, 600}, 4);
    const engine::Image shots = shoot("shots_side_by_side");

    const double theirsHue = testsupport::hue(drawnColour(space, shots, theirs));
    for (const BulletModel* mine : {red, blue}) {
        const double mineHue = testsupport::hue(drawnColour(space, shots, mine));
        EXPECT_GE(testsupport::hueDistance(mineHue, theirsHue), 60) << mineHue << " vs " << theirsHue;
    }
}

}  // namespace
