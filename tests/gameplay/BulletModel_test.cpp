/*
 * Creates bullets of the player's and the enemy's kinds and checks their look, damage, physics
 * body, flight and end. fire puts each one into the layer, after which stepping the scene moves it
 * along a straight line until it has covered 1500 units or collision stops it. Either way the
 * bullet leaves its parent, so tests that look at it afterwards hold it in a RefPtr.
 */
#include <cmath>
#include <numbers>

#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "gameplay/models/BulletModel.h"
#include "tests/gameplay/ModelSceneTest.h"
#include "resources/MySprite.h"

namespace gameplaytest {
namespace {

using engine::Vec2;

class BulletModelTest : public ModelSceneTest {
protected:
    // isMain true makes a player's bullet, whose angle is measured from straight up; for an
    // enemy's bullet the angle is measured from +x.
    BulletModel* fire(bool isMain, int type, float power, float angle, Vec2 at = {360, 600}) {
        BulletModel* bullet = BulletModel::create(isMain, type, power, angle);
        bullet->setPosition(at);
        layer->addChild(bullet);
        return bullet;
    }
};

struct BulletLook {
    bool isMain;
    int type;
    float power;
    int imageId;
    float scale;
    float damage;
    int category;
    int contactTest;
};

TEST_F(BulletModelTest, KindsTakeTheirImageScaleDamageAndBitmasks) {
    // Damage is ten times the power for both sides, as 3.1 gives 31. Power also sets the scale of
    // the player's bullets, up to 1.0 in these rows, while the enemy's stay at 1.
    const BulletLook looks[] = {
        {true, 1, 0, 49, 0.4f, 0, 4, 50},    {true, 1, 5, 49, 1.0f, 50, 4, 50},
        {true, 2, 1, 51, 0.6f, 10, 4, 50},   {true, 2, 3, 51, 1.0f, 30, 4, 50},
        {false, 0, 3.1f, 29, 1, 31, 8, 55},  {false, 3, 5, 57, 1, 50, 8, 55},
        {false, 4, 7, 58, 1, 70, 8, 55},     {false, 5, 10, 59, 1, 100, 8, 55},
        {false, 6, 18, 60, 1, 180, 8, 55},
    };
    for (const BulletLook& look : looks) {
        SCOPED_TRACE(testing::Message() << "main " << look.isMain << " type " << look.type << " power " << look.power);
        BulletModel* bullet = fire(look.isMain, look.type, look.power, 0);
        ASSERT_NE(bullet->getTexture(), nullptr);
        EXPECT_EQ(bullet->getTexture(), MySprite::getTexttureCacle(look.imageId));
        EXPECT_FLOAT_EQ(bullet->getScaleX(), look.scale);
        EXPECT_FLOAT_EQ(bullet->getScaleY(), look.scale);
        EXPECT_FLOAT_EQ(bullet->getDamage(), look.damage);

        const engine::PhysicsBody* body = bullet->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getCategoryBitmask(), look.category);
        EXPECT_EQ(body->getContactTestBitmask(), look.contactTest);
        EXPECT_EQ(body->getCollisionBitmask(), 0);
        EXPECT_TRUE(body->isDynamic());
        ASSERT_EQ(body->getShapes().size(), 1u);
        const engine::PhysicsShape* box = body->getShapes().front();
        EXPECT_EQ(box->getType(), engine::PhysicsShape::Type::Box);
        // The body has to match the drawn size, so the unscaled content size is multiplied by the
        // scale: at 0.4 the box is two fifths of the image each way.
        EXPECT_FLOAT_EQ(box->getSize().width, bullet->getContentSize().width * look.scale);
        EXPECT_FLOAT_EQ(box->getSize().height, bullet->getContentSize().height * look.scale);
        EXPECT_EQ(box->getOffset(), Vec2());
        EXPECT_FLOAT_EQ(box->getMaterial().density, 0);
        EXPECT_FLOAT_EQ(box->getMaterial().restitution, 0);
        EXPECT_FLOAT_EQ(box->getMaterial().friction, 0);
    }
}

TEST_F(BulletModelTest, TruncatedDamageOfAFlyShotIs31) {
    // Callers truncate the damage; power 3.1 must not come out as 30.999...
    EXPECT_EQ(static_cast<int>(fire(false, 0, 3.1f, -90)->getDamage()), 31);
    // The same power reached by double arithmetic and then narrowed. As a float, 3.1 is slightly
    // too small, so ten times it in double precision is about 30.999999, which would truncate to
    // 30.
    EXPECT_EQ(static_cast<int>(fire(false, 0, static_cast<float>(3 + 0.1 * 1), -90)->getDamage()), 31);
}

TEST_F(BulletModelTest, KindsWithoutArtStayUntextured) {
    EXPECT_EQ(fire(true, 0, 1, 0)->getTexture(), nullptr);
    EXPECT_EQ(fire(false, 1, 1, 0)->getTexture(), nullptr);
}

TEST_F(BulletModelTest, BodyIsSizedAfterTheScreenRescale) {
    // A frame twice as wide as the design halves the horizontal scale of every rescaled sprite.
    director().setFrameSize(engine::Size(1440, 1200));
    // Type 2 at power 3 has a scale of 1.0 of its own, so the 0.5 seen here comes from the frame
    // alone. The frame size must be set before the bullet is created.
    BulletModel* bullet = fire(true, 2, 3, 0);
    EXPECT_FLOAT_EQ(bullet->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(bullet->getScaleY(), 1.0f);
    const engine::Size box = bullet->getPhysicsBody()->getShapes().front()->getSize();
    EXPECT_FLOAT_EQ(box.width, bullet->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(box.height, bullet->getContentSize().height);
}

struct Flight {
    bool isMain;
    float angle;
    int frames;           // 1.3 s or 2 s at 60 frames per second
    float headingDegrees;  // counter-clockwise from +x
};

TEST_F(BulletModelTest, FliesFifteenHundredUnitsThenLeavesItsParent) {
    const Flight flights[] = {
        {true, 0, 78, 90},      {true, -17.5f, 78, 72.5f}, {true, 12.5f, 78, 102.5f},
        {false, -90, 120, -90}, {false, -120, 120, -120},  {false, -60, 120, -60},
    };
    for (const Flight& flight : flights) {
        SCOPED_TRACE(testing::Message() << "main " << flight.isMain << " angle " << flight.angle);
        const Vec2 start(360, 600);
        // The extra reference keeps the bullet alive for the checks made after it has left the
        // layer.
        engine::RefPtr<BulletModel> bullet = fire(flight.isMain, 2, 1, flight.angle, start);
        EXPECT_FLOAT_EQ(bullet->getRotation(), -flight.angle);

        step(flight.frames - 1);
        ASSERT_EQ(bullet->getParent(), layer) << "still flying one frame before the end";
        const double heading = flight.headingDegrees * std::numbers::pi / 180;
        // Speed is constant, so one frame before the end a 78-frame flight has covered 1500 x 77 /
        // 78, about 1480.8 units.
        const double travelled = 1500.0 * (flight.frames - 1) / flight.frames;
        EXPECT_NEAR(bullet->getPositionX(), start.x + travelled * std::cos(heading), 0.05);
        EXPECT_NEAR(bullet->getPositionY(), start.y + travelled * std::sin(heading), 0.05);

        step(1);
        EXPECT_EQ(bullet->getParent(), nullptr);
        EXPECT_EQ(bullet->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(BulletModelTest, CollisionStopsTheFlightAndDisablesTheBody) {
    engine::RefPtr<BulletModel> bullet = fire(false, 0, 3.1f, -90);
    step(10);
    const Vec2 hitAt = bullet->getPosition();
    bullet->collision();
    EXPECT_EQ(bullet->getParent(), nullptr);
    EXPECT_FALSE(bullet->getPhysicsBody()->isEnabled());
    EXPECT_EQ(bullet->getNumberOfRunningActions(), 0u);
    // 200 frames outlast the whole 120-frame flight, so a move that was still running would carry
    // the bullet away from hitAt.
    step(200);
    EXPECT_EQ(bullet->getPosition(), hitAt);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace gameplaytest
