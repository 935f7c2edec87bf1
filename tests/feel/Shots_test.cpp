// The plane's shots and the enemies' drawn on the play backdrop, at play size and four times it:
// as drawn over space their colours stay far apart.
#include <gtest/gtest.h>

#include <array>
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

constexpr int kEnemyAimedShot = 0;
constexpr int kBossAimedShot = 3;
constexpr float kStraightDown = -90;

class ShotsTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        Res::getInstance()->initRes(0);
        ASSERT_TRUE(camera.ready());
        runScene(engine::createSceneWithPhysics());
        engine::Sprite* backdrop = MySprite::create(img::kBgGameplay);
        backdrop->setPosition(360, 600);
        scene()->addChild(backdrop);
    }

    // A still bullet at `at`, `zoom` times its play size.
    BulletModel* put(bool isMain, int type, float angle, const engine::Vec2& at, float zoom) {
        BulletModel* bullet = BulletModel::create(isMain, type, 1, angle);
        bullet->stopAllActions();
        bullet->setPosition(at);
        bullet->setScale(bullet->getScaleX() * zoom, bullet->getScaleY() * zoom);
        scene()->addChild(bullet);
        return bullet;
    }
    engine::Image shoot(const char* name) { return camera.shoot(name); }

    feeltest::OffscreenCamera camera{*this};
};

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

TEST_F(ShotsTest, ThePlanesRedShotAndAnEnemysAimedShotShowFarApartInHueOverSpace) {
    const engine::Image space = shoot("shots_backdrop");
    // Play size at the top, magnified below; the blue shot and the boss's aimed shot for comparison.
    put(true, BulletModel::kTypeRed, 0, {120, 900}, 1);
    put(true, BulletModel::kTypeBlue, 0, {180, 900}, 1);
    put(false, kEnemyAimedShot, kStraightDown, {240, 900}, 1);
    put(false, kBossAimedShot, kStraightDown, {300, 900}, 1);
    put(false, kBossAimedShot, kStraightDown, {200, 600}, 4);
    BulletModel* mine = put(true, BulletModel::kTypeRed, 0, {380, 600}, 4);
    put(true, BulletModel::kTypeBlue, 0, {500, 600}, 4);
    BulletModel* theirs = put(false, kEnemyAimedShot, kStraightDown, {620, 600}, 4);
    const engine::Image shots = shoot("shots_side_by_side");

    const double mineHue = testsupport::hue(drawnColour(space, shots, mine));
    const double theirsHue = testsupport::hue(drawnColour(space, shots, theirs));
    EXPECT_GE(testsupport::hueDistance(mineHue, theirsHue), 60) << mineHue << " vs " << theirsHue;
}

}  // namespace
