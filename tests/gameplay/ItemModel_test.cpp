/*
 * Follows an item from its drop to its end: its image and glow, its physics body, the path it
 * wanders, its blink and the two ways it leaves the scene, by expiry or by being eaten. Each test
 * drops an item into the fixture's layer, advances the scene with step() and reads the item back.
 * Time is counted in frames, 60 to the second, so a check depends on the exact sum of the steps
 * before it.
 */
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Sprite.h"
#include "gameplay/models/ItemModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/gameplay/ModelSceneTest.h"

namespace gameplaytest {
namespace {

using engine::Vec2;

constexpr int kFramesPerLeg = 300;  // 5 s
// The whole life of an item, 31 s or 1860 frames: five legs of 300 frames make 1500, and the blink
// fills the other 360.
constexpr int kFramesToExpiry = 31 * 60;

class ItemModelTest : public ModelSceneTest {
protected:
    ItemModel* drop(int type, Vec2 at) {
        ItemModel* item = ItemModel::create(type);
        item->setPosition(at);
        layer->addChild(item);
        return item;
    }
};

TEST_F(ItemModelTest, KindsShowTheirImageUnderATurningGlow) {
    const int images[] = {0, img::kItemBonus, img::kItemShield, img::kItemShotred, img::kItemShotblue, img::kItemEvol, img::kItemHealing};  // by item kind 1..6
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ItemModel* item = drop(type, {360, 600});
        EXPECT_EQ(item->getType(), type);
        ASSERT_NE(item->getTexture(), nullptr);
        EXPECT_EQ(item->getTexture(), MySprite::getTexttureCacle(images[type]));

        ASSERT_EQ(item->getChildrenCount(), 1u);
        auto* glow = dynamic_cast<engine::Sprite*>(item->getChildren().front());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getTexture(), MySprite::getTexttureCacle(img::kBgEffectitem));
        EXPECT_EQ(glow->getLocalZOrder(), 0);
        EXPECT_EQ(glow->getPosition(), Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
        EXPECT_FLOAT_EQ(glow->getScaleX(), 1);
    }
    // The front child is the item of kind 1, dropped first. Its glow turns 3 degrees a frame, 60 *
    // 3 = 180 and then 150 * 3 = 450, so the angle is not wrapped at 360.
    auto* glow = layer->getChildren().front()->getChildren().front();
    step(60);
    EXPECT_NEAR(glow->getRotation(), 180, 1e-3);
    step(90);
    EXPECT_NEAR(glow->getRotation(), 450, 1e-3);
}

TEST_F(ItemModelTest, UnknownKindHasNoImage) { EXPECT_EQ(drop(0, {360, 600})->getTexture(), nullptr); }

TEST_F(ItemModelTest, BodyIsAStaticBoxOfTheUnscaledContent) {
    director().setFrameSize(engine::Size(720, 2400));  // taller screen: rescaling halves the y scale
    ItemModel* item = drop(ItemModel::kTypeShield, {360, 600});
    EXPECT_FLOAT_EQ(item->getScaleY(), 0.5f);
    const engine::PhysicsBody* body = item->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    EXPECT_EQ(body->getCategoryBitmask(), 22);
    EXPECT_EQ(body->getContactTestBitmask(), 1);
    EXPECT_EQ(body->getCollisionBitmask(), 0);
    ASSERT_EQ(body->getShapes().size(), 1u);
    const engine::PhysicsShape* box = body->getShapes().front();
    EXPECT_EQ(box->getType(), engine::PhysicsShape::Type::Box);
    // The box keeps the full content size although the item is drawn at half height, unlike the
    // plane's body, which is sized with its scale.
    EXPECT_EQ(box->getSize(), item->getContentSize());
    EXPECT_FLOAT_EQ(box->getMaterial().density, 0);
    EXPECT_FLOAT_EQ(box->getMaterial().restitution, 0);
    EXPECT_FLOAT_EQ(box->getMaterial().friction, 0);
}

TEST_F(ItemModelTest, WandersFiveLegsInsideTheScreenBlinksAndExpiresAfter31Seconds) {
    const Vec2 dropPoints[] = {{700, 1190}, {10, 10}, {360, 600}, {-50, 1300}, {715, 40}, {360, 1150}};
    for (int run = 0; run < 12; ++run) {
        const Vec2 dropPoint = dropPoints[run % 6];
        SCOPED_TRACE(testing::Message() << "run " << run << " dropped at " << dropPoint.x << "," << dropPoint.y);
        engine::setRandomSeed(1000 + run);
        // Held by reference because the item leaves the layer at expiry and is still read after
        // that.
        engine::RefPtr<ItemModel> item = drop(ItemModel::kTypeLaser, dropPoint);

        std::vector<Vec2> waypoints;
        step(kFramesPerLeg / 2);
        const Vec2 halfwayOfFirstLeg = item->getPosition();
        step(kFramesPerLeg / 2);
        waypoints.push_back(item->getPosition());
        for (int leg = 1; leg < ItemModel::kWanderLegs; ++leg) {
            step(kFramesPerLeg);
            waypoints.push_back(item->getPosition());
        }
        // The first leg starts from the drop point, wherever that is.
        EXPECT_TRUE(halfwayOfFirstLeg.fuzzyEquals((dropPoint + waypoints[0]) / 2, 1e-3f));
        for (const Vec2& p : waypoints) {
            EXPECT_TRUE(p.x > 0 && p.x < 720 && p.y > 0 && p.y < 1200) << p.x << "," << p.y;
        }
        // Planned from (0, 0): the first waypoint lies on x + y = 300.
        EXPECT_NEAR(std::fabs(waypoints[0].x) + waypoints[0].y, 300, 1e-3);
        // A leg shares 300 units between sideways and upward travel, for instance 120 across and
        // 180 up. Five legs could climb 1500, more than the screen's 1200, so the bounds check
        // above is a real constraint.
        for (std::size_t i = 1; i < waypoints.size(); ++i) {
            const Vec2 d = waypoints[i] - waypoints[i - 1];
            EXPECT_GE(d.y, 0) << "leg " << i << " moves down";
            EXPECT_NEAR(std::fabs(d.x) + d.y, 300, 1e-3) << "leg " << i;
        }

        EXPECT_EQ(item->getOpacity(), 255);
        step(18);  // 0.3 s into the blink
        EXPECT_EQ(item->getOpacity(), 100);
        step(18);
        EXPECT_EQ(item->getOpacity(), 255);
        EXPECT_TRUE(item->getPhysicsBody()->isEnabled());

        // The steps so far add up to 1500 + 36 = 1536; 323 more reach 1859, one short of the 1860
        // at which the item expires.
        step(kFramesToExpiry - ItemModel::kWanderLegs * kFramesPerLeg - 36 - 1);
        ASSERT_EQ(item->getParent(), layer) << "still there one frame before 31 s";
        EXPECT_EQ(item->getPosition(), waypoints.back());
        step(1);
        EXPECT_EQ(item->getParent(), nullptr);
        EXPECT_FALSE(item->getPhysicsBody()->isEnabled());
        EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ItemModelTest, BeEatDuringTheBlinkTakesItOutForGood) {
    engine::RefPtr<ItemModel> item = drop(ItemModel::kTypeHealing, {360, 600});
    // 27 s is 1620 frames, past the 1500 of the wander, so the item is blinking. The 10 s stepped
    // later go beyond the 31 s mark, where a leftover expiry would run.
    step(27 * 60);
    item->beEat();
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_FALSE(item->getPhysicsBody()->isEnabled());
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    step(10 * 60);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace gameplaytest
