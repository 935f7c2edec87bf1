/*
 * Puts the player's plane through its starting state, contacts, movement limits, volleys, damage,
 * items, particle effects and the countdowns of shield and laser. Each test drives the plane
 * through its public calls, advances the scene with step() where time matters, and reads the
 * result from the plane, its children or the layer. Bullets, sparks and the explosion land on the
 * layer, while the exhaust trail, shield, laser beam and healing effect are children of the plane.
 * The countdowns tick once per 60 frames, so the timed tests depend on the exact sum of the steps
 * before a check.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/DefaultParticleTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/gameplay/ModelSceneTest.h"

namespace gameplaytest {
namespace {

using engine::Color4F;
using engine::ParticleSystem;
using engine::Vec2;

constexpr int kSecond = 60;  // frames

class MainPlaneModelTest : public ModelSceneTest {
protected:
    // The base fixture has to be set up first, as it provides the layer. Numbers below are built
    // on the position (360, 200): volleys leave from 360 + dx at height 280, and the beam's centre
    // is worked out from 200.
    void SetUp() override {
        ModelSceneTest::SetUp();
        plane = MainPlaneModel::create();
        plane->setPosition(360, 200);
        layer->addChild(plane);
    }

    std::vector<BulletModel*> bullets() const { return childrenOf<BulletModel>(layer); }

    // The shield sprites: the plane's plain sprite children with a body.
    std::vector<engine::Sprite*> shields() const {
        std::vector<engine::Sprite*> found;
        for (engine::Sprite* child : childrenOf<engine::Sprite>(plane)) {
            if (child->getPhysicsBody()) found.push_back(child);
        }
        return found;
    }

    void pickUp(int itemType, int times = 1) {
        for (int i = 0; i < times; ++i) plane->setItem(itemType);
    }

    // Kept alive by the layer. die() detaches the plane, so a test that reads it afterwards first
    // takes a RefPtr.
    MainPlaneModel* plane = nullptr;
};

TEST_F(MainPlaneModelTest, StartsWithFullHealthAndTheRedGun) {
    EXPECT_EQ(plane->getHealth(), 200);
    EXPECT_EQ(plane->getBulletLevel(), 1);
    EXPECT_EQ(plane->getBulletType(), 2);
    EXPECT_EQ(plane->getDurationLaser(), 0);
    EXPECT_EQ(plane->getDurationShield(), 0);
    ASSERT_NE(plane->getTexture(), nullptr);
    EXPECT_EQ(plane->getTexture(), MySprite::getTexttureCacle(img::kPlayerDefaut));
    EXPECT_EQ(childrenOf<ParticleSystem>(plane).size(), 1u) << "the exhaust trail";
    plane->born();
    EXPECT_EQ(plane->getHealth(), 200);
}

TEST_F(MainPlaneModelTest, BodiesCarryTheirCategoriesAndContactTests) {
    const engine::PhysicsBody* body = plane->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isDynamic());
    // Contacts are matched by bits. The plane's mask 30 (binary 11110) shares bits with enemy
    // bullets (8) and items (22). The collision mask of 0 lets bodies overlap without pushing each
    // other.
    EXPECT_EQ(body->getCategoryBitmask(), 1);
    EXPECT_EQ(body->getContactTestBitmask(), 30);
    EXPECT_EQ(body->getCollisionBitmask(), 0);
    ASSERT_EQ(body->getShapes().size(), 1u);
    const engine::PhysicsShape* box = body->getShapes().front();
    EXPECT_EQ(box->getType(), engine::PhysicsShape::Type::Box);
    EXPECT_EQ(box->getSize(), plane->getContentSize());
    EXPECT_FLOAT_EQ(box->getMaterial().density, 0);
    EXPECT_FLOAT_EQ(box->getMaterial().friction, 0);
    EXPECT_FLOAT_EQ(box->getMaterial().restitution, 0);

    pickUp(ItemModel::kTypeShield);
    ASSERT_EQ(shields().size(), 1u);
    engine::Sprite* shield = shields().front();
    EXPECT_EQ(shield->getTexture(), MySprite::getTexttureCacle(img::kBgItemShield));
    EXPECT_EQ(shield->getPosition(), Vec2(51, 55));
    EXPECT_FLOAT_EQ(shield->getScaleX(), 1);
    const engine::PhysicsBody* shieldBody = shield->getPhysicsBody();
    EXPECT_FALSE(shieldBody->isDynamic());
    // Category 5 (101) shares its lowest bit with the plane's 1, so an item, whose mask is 1,
    // matches both. The shield's own mask 10 (1010) matches bullets through 8 and items through 2,
    // since 22 & 10 is 2.
    EXPECT_EQ(shieldBody->getCategoryBitmask(), 5);
    EXPECT_EQ(shieldBody->getContactTestBitmask(), 10);
    EXPECT_EQ(shieldBody->getCollisionBitmask(), 0);
    ASSERT_EQ(shieldBody->getShapes().size(), 1u);
    EXPECT_EQ(shieldBody->getShapes().front()->getType(), engine::PhysicsShape::Type::Circle);
    EXPECT_FLOAT_EQ(shieldBody->getShapes().front()->getRadius(), shield->getContentSize().width / 2);
}

TEST_F(MainPlaneModelTest, BodiesAreSizedAfterTheScreenRescale) {
    // Set before the plane is created, because the body is sized with the scale the plane gets
    // then. The plane from SetUp was made under the old frame size and plays no part here.
    director().setFrameSize(engine::Size(1440, 1200));  // twice as wide: x scales halve
    MainPlaneModel* wide = MainPlaneModel::create();
    wide->setPosition(360, 600);
    layer->addChild(wide);
    EXPECT_FLOAT_EQ(wide->getScaleX(), 0.5f);
    const engine::Size box = wide->getPhysicsBody()->getShapes().front()->getSize();
    EXPECT_FLOAT_EQ(box.width, wide->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(box.height, wide->getContentSize().height);
    wide->itemShield();
    const engine::Sprite* shield = childrenOf<engine::Sprite>(wide).back();
    EXPECT_FLOAT_EQ(shield->getPhysicsBody()->getShapes().front()->getRadius(),
                    shield->getContentSize().width / 2 * 0.5f);
}

// With every body of the plane's world stacked on one spot, exactly the pairs of the contact
// table meet: the plane and the shield each meet enemy bullets and items, nothing else.
TEST_F(MainPlaneModelTest, StackedBodiesReportOnlyTheTablesPairs) {
    pickUp(ItemModel::kTypeShield);
    // One bullet for each value of the first flag. The expected set holds a single bullet
    // category, 8, so the other bullet must overlap the plane, shield and item unreported.
    for (BulletModel* bullet : {BulletModel::create(true, 2, 1, 0), BulletModel::create(false, 0, 3.1f, -90)}) {
        bullet->setPosition(plane->getPosition());
        layer->addChild(bullet);
    }
    ItemModel* item = ItemModel::create(ItemModel::kTypeEvolve);
    item->setPosition(plane->getPosition());
    layer->addChild(item);
    step(1);
    // Pairs of categories, the lower first; being a set, it counts repeated contacts once. Plane
    // and shield must not show up as {1, 5}: the plane's mask accepts the shield (30 & 5 = 4) but
    // the shield's does not accept the plane (10 & 1 = 0), and a match in one direction is not
    // enough.
    const std::set<std::pair<int, int>> expected{{1, 8}, {1, 22}, {5, 8}, {5, 22}};
    EXPECT_EQ(contacts, expected);
}

struct Move {
    Vec2 from;
    Vec2 offset;
    Vec2 to;
};

TEST_F(MainPlaneModelTest, MovesByOneAndAHalfTheOffsetWithinTheBounds) {
    // The allowed range is open: 50 < x < 670 and 50 < y < 1150. A step that would leave it is
    // dropped, not clamped, and separately for each axis: from (660, 600) by (20, 20), x would
    // reach 690 and stays at 660, while y goes on to 630.
    const Move moves[] = {
        {{360, 200}, {10, -20}, {375, 170}},
        {{360, 200}, {206, 0}, {669, 200}},    // 669 fits
        {{360, 200}, {206.7f, 0}, {360, 200}},  // 670.05 does not, and x stays put
        {{370, 200}, {200, 0}, {370, 200}},    // exactly 670 is out
        {{350, 200}, {-200, 0}, {350, 200}},   // exactly 50 is out
        {{100, 850}, {0, 200}, {100, 850}},    // exactly 1150 is out
        {{100, 350}, {0, -200}, {100, 350}},   // exactly 50 is out
        {{360, 200}, {-206, 0}, {51, 200}},
        {{360, 200}, {-206.7f, 0}, {360, 200}},
        {{100, 600}, {0, 366}, {100, 1149}},
        {{100, 600}, {0, 367}, {100, 600}},    // 1150.5
        {{100, 600}, {0, -366}, {100, 51}},
        {{100, 600}, {0, -367}, {100, 600}},   // 49.5
        {{660, 1140}, {20, 20}, {660, 1140}},  // both axes refused
        {{660, 600}, {20, 20}, {660, 630}},    // each axis on its own
        {{360, 600}, {0, 0}, {360, 600}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "from " << m.from.x << "," << m.from.y << " by " << m.offset.x << ","
                                        << m.offset.y);
        plane->setPosition(m.from);
        plane->move(m.offset);
        EXPECT_FLOAT_EQ(plane->getPositionX(), m.to.x);
        EXPECT_FLOAT_EQ(plane->getPositionY(), m.to.y);
    }
}

TEST_F(MainPlaneModelTest, BanksWithTheTextureOfTheDirection) {
    // Direction 1 shows image 47 and 2 shows 48; the others tried, 0, 3 and -1, fall back to 46.
    // The second {1, 47} banks the plane again so that -1 has to bring about a real change.
    const std::pair<int, int> banks[] = {{1, 47}, {2, 48}, {3, 46}, {0, 46}, {1, 47}, {-1, 46}};
    for (const auto& [direction, imageId] : banks) {
        plane->changeTexture(direction);
        EXPECT_EQ(plane->getTexture(), MySprite::getTexttureCacle(imageId)) << "direction " << direction;
        // The texture rectangle has to change with the texture; one kept from the previous image
        // would cut the new image to the old size.
        EXPECT_EQ(plane->getTextureRect().size, MySprite::getTexttureCacle(imageId)->getContentSize());
    }
}

// --- Volleys

struct Shot {
    float dx;
    // A tenth of the damage: power 3 makes a bullet of damage 30.
    float power;
    // In degrees; the bullet's sprite is rotated by the negative, so an angle of -5 shows as a
    // rotation of 5.
    float angle;
};

struct Volley {
    int level;
    std::vector<Shot> shots;  // in creation order
};

class VolleyTest : public MainPlaneModelTest {
protected:
    // Fires one volley and compares it bullet by bullet. Needs the plane at (360, 200) and a layer
    // without bullets, which is why the bullets are taken off again at the end. The ASSERT lines
    // leave this helper but not the test: after a wrong count the caller's loop goes on with the
    // old bullets still there and later levels fail too, so the first failure is the one to read.
    void expectVolley(int bulletType, const Volley& volley) {
        SCOPED_TRACE(testing::Message() << "type " << bulletType << " level " << volley.level);
        ASSERT_EQ(plane->getBulletLevel(), volley.level);
        ASSERT_EQ(plane->getBulletType(), bulletType);
        plane->shoot();
        const std::vector<BulletModel*> fired = bullets();
        ASSERT_EQ(fired.size(), volley.shots.size());
        const int imageId = bulletType == 1 ? img::kPowBlue : img::kPowRed;
        for (std::size_t i = 0; i < fired.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "bullet " << i);
            const Shot& shot = volley.shots[i];
            EXPECT_FLOAT_EQ(fired[i]->getPositionX(), 360 + shot.dx);
            EXPECT_FLOAT_EQ(fired[i]->getPositionY(), 280);
            EXPECT_FLOAT_EQ(fired[i]->getDamage(), shot.power * 10);
            EXPECT_FLOAT_EQ(fired[i]->getRotation(), -shot.angle);
            EXPECT_EQ(fired[i]->getTexture(), MySprite::getTexttureCacle(imageId));
            EXPECT_EQ(fired[i]->getLocalZOrder(), 0);
        }
        for (BulletModel* bullet : fired) bullet->collision();
    }
};

TEST_F(VolleyTest, BlueVolleysByWeaponLevel) {
    // From level 3 up a blue volley is three parallel shots, the centre one first, then those at
    // 30 to the right and left. From level 4 the power grows at even levels: level 6 fires 3 + 2 +
    // 2 = 7, which is 70 damage, and level 7 fires the same.
    const std::vector<Volley> volleys = {
        {1, {{0, 1, 0}}},
        {2, {{-30, 1, 0}, {30, 1, 0}}},
        {3, {{0, 1, 0}, {30, 0, 0}, {-30, 0, 0}}},
        {4, {{0, 2, 0}, {30, 1, 0}, {-30, 1, 0}}},
        {5, {{0, 2, 0}, {30, 1, 0}, {-30, 1, 0}}},
        {6, {{0, 3, 0}, {30, 2, 0}, {-30, 2, 0}}},
        {7, {{0, 3, 0}, {30, 2, 0}, {-30, 2, 0}}},
        {8, {{0, 4, 0}, {30, 3, 0}, {-30, 3, 0}}},
        {9, {{0, 4, 0}, {30, 3, 0}, {-30, 3, 0}}},
        {10, {{0, 5, 0}, {30, 4, 0}, {-30, 4, 0}}},
        {11, {{0, 5, 0}, {30, 4, 0}, {-30, 4, 0}}},
        {12, {{0, 6, 0}, {30, 5, 0}, {-30, 5, 0}}},
    };
    pickUp(ItemModel::kTypeShotBlue);  // red to blue keeps level 1
    for (const Volley& volley : volleys) {
        expectVolley(1, volley);
        pickUp(ItemModel::kTypeShotBlue);  // already blue: level + 1
    }
}

// Red volleys: (dx, power, angle) with dx = -angle, five degrees apart.
std::vector<Shot> red(std::vector<float> powers) {
    std::vector<Shot> shots;
    // Index of the volley's centre, which lies between two shots when their number is even. The
    // cast comes before the division: four shots give 1.5 and so the angles -7.5, -2.5, 2.5 and
    // 7.5, where an integer division would give 1 and a lopsided fan from -5 to 10.
    const float middle = (static_cast<float>(powers.size()) - 1) / 2;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const float angle = (static_cast<float>(i) - middle) * 5;
        shots.push_back({-angle, powers[i], angle});
    }
    return shots;
}

TEST_F(VolleyTest, RedVolleysByWeaponLevel) {
    // Angles spelled out for the first levels; the helper above spaces the rest the same way.
    EXPECT_EQ(red({1, 1, 1}).front().angle, -5);
    EXPECT_EQ(red({2, 3, 3, 3, 3, 3, 3, 2}).front().angle, -17.5f);
    EXPECT_EQ(red({2, 3, 3, 3, 3, 3, 3, 2}).back().dx, -17.5f);
    // The number of shots equals the level up to 8 and stays at eight from there on. Levels 8 to
    // 11 then differ in the powers alone, and 12 repeats 11.
    const std::vector<Volley> volleys = {
        {1, {{0, 1, 0}}},
        {2, {{2.5f, 1, -2.5f}, {-2.5f, 1, 2.5f}}},
        {3, {{5, 1, -5}, {0, 1, 0}, {-5, 1, 5}}},
        {4, red({1, 2, 2, 1})},
        {5, red({1, 2, 2, 2, 1})},
        {6, red({1, 2, 2, 2, 2, 1})},
        {7, red({1, 2, 2, 2, 2, 2, 1})},
        {8, red({2, 3, 3, 3, 3, 3, 3, 2})},
        {9, red({2, 2, 2, 3, 3, 2, 2, 2})},
        {10, red({2, 2, 3, 3, 3, 3, 2, 2})},
        {11, red({2, 2, 2, 2, 2, 2, 2, 2})},
        {12, red({2, 2, 2, 2, 2, 2, 2, 2})},
    };
    for (const Volley& volley : volleys) {
        expectVolley(2, volley);
        // Both pickups raise a red weapon by one level. Alternating them, red after odd levels and
        // evolve after even ones, shows that they work on the same level: 1 to 2 by red, 2 to 3 by
        // evolve.
        pickUp(volley.level % 2 ? ItemModel::kTypeShotRed : ItemModel::kTypeEvolve);
    }
}

TEST_F(VolleyTest, NoVolleyWhileDeadOrWhileTheLaserIsOn) {
    plane->beShoot(200, plane->getPosition());
    plane->shoot();
    EXPECT_TRUE(bullets().empty()) << "health 0";

    // A second plane is needed because the first has no health left and would stay silent for that
    // reason.
    MainPlaneModel* second = MainPlaneModel::create();
    second->setPosition(360, 600);
    layer->addChild(second);
    second->itemLaser();
    second->shoot();
    EXPECT_TRUE(bullets().empty()) << "laser on";
    // The laser runs out on its tenth tick, after 600 frames. This plane is still at weapon level
    // 1, so its first volley is a single bullet.
    step(10 * kSecond);
    second->shoot();
    EXPECT_EQ(bullets().size(), 1u) << "laser over";
}

// --- Hits, death, items

TEST_F(MainPlaneModelTest, HitsCostTheirFullDamageAndShowSparks) {
    plane->beShoot(31, {370, 300});  // within 15 of the centre line: the point stands
    EXPECT_EQ(plane->getHealth(), 169);
    plane->beShoot(180, {380, 300});  // off to the side: shown 40 lower
    EXPECT_EQ(plane->getHealth(), -11) << "health is not clamped";
    const std::vector<ParticleSystem*> sparks = childrenOf<ParticleSystem>(layer);
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(sparks[0]->getPosition(), Vec2(370, 300));
    EXPECT_EQ(sparks[1]->getPosition(), Vec2(380, 260));
}

TEST_F(MainPlaneModelTest, TheShieldAbsorbsHitsWithoutSparks) {
    pickUp(ItemModel::kTypeShield);
    plane->beShoot(180, {360, 300});
    EXPECT_EQ(plane->getHealth(), 200);
    EXPECT_TRUE(childrenOf<ParticleSystem>(layer).empty());
}

struct ItemCase {
    const char* name;
    std::function<void(MainPlaneModel*)> before;
    int itemType;
    int health, bulletType, bulletLevel, durationLaser, durationShield;
};

TEST_F(MainPlaneModelTest, ItemsChangeTheWeaponHealthAndPowerUps) {
    auto nothing = [](MainPlaneModel*) {};
    // Makes a setup step that hits the plane for the given damage. The inner lambda copies damage,
    // since it runs after the outer call has returned.
    auto hurt = [](int damage) { return [damage](MainPlaneModel* p) { p->beShoot(damage, p->getPosition()); }; };
    auto blue = [](MainPlaneModel* p) { p->setBulletType(1); };
    // Healing adds 100 and stops at 200: 150 ends at 200, 99 at 199, and a plane at -50 ends at
    // 50. The kinds tried outside 1 to 6 act as the laser.
    const ItemCase cases[] = {
        {"laser", nothing, 1, 200, 2, 1, 10, 0},
        {"shield", nothing, 2, 200, 2, 1, 0, 15},
        {"red on red raises the level", nothing, 3, 200, 2, 2, 0, 0},
        {"blue on red keeps the level", nothing, 4, 200, 1, 1, 0, 0},
        {"blue on blue raises the level", blue, 4, 200, 1, 2, 0, 0},
        {"red on blue keeps the level", blue, 3, 200, 2, 1, 0, 0},
        {"weapon level", blue, 5, 200, 1, 2, 0, 0},
        {"healing at 150", hurt(50), 6, 200, 2, 1, 0, 0},
        {"healing at 99", hurt(101), 6, 199, 2, 1, 0, 0},
        {"healing at 100", hurt(100), 6, 200, 2, 1, 0, 0},
        {"healing below 0", hurt(250), 6, 50, 2, 1, 0, 0},
        {"kind 0 gives the laser", nothing, 0, 200, 2, 1, 10, 0},
        {"kind 7 gives the laser", nothing, 7, 200, 2, 1, 10, 0},
        {"kind -1 gives the laser", nothing, -1, 200, 2, 1, 10, 0},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainPlaneModel* p = MainPlaneModel::create();
        p->setPosition(360, 600);
        layer->addChild(p);
        c.before(p);
        p->setItem(c.itemType);
        EXPECT_EQ(p->getHealth(), c.health);
        EXPECT_EQ(p->getBulletType(), c.bulletType);
        EXPECT_EQ(p->getBulletLevel(), c.bulletLevel);
        EXPECT_EQ(p->getDurationLaser(), c.durationLaser);
        EXPECT_EQ(p->getDurationShield(), c.durationShield);
        // Takes the plane out of the scene, so that planes and their timers do not pile up over
        // the cases. p must not be used after this.
        p->die();
    }
}

TEST_F(MainPlaneModelTest, DieExplodesAndLeavesTheScene) {
    pickUp(ItemModel::kTypeShield);
    pickUp(ItemModel::kTypeLaser);
    pickUp(ItemModel::kTypeHealing);
    engine::RefPtr<MainPlaneModel> dead(plane);
    // Moved away from the SetUp position, so the explosion has to appear at the place of death and
    // not at a fixed point.
    plane->setPosition(300, 400);
    plane->die();
    EXPECT_EQ(dead->getParent(), nullptr);
    EXPECT_EQ(dead->getChildrenCount(), 0u);
    EXPECT_FALSE(dead->getPhysicsBody()->isEnabled());
    const std::vector<ParticleSystem*> explosion = childrenOf<ParticleSystem>(layer);
    ASSERT_EQ(explosion.size(), 1u);
    EXPECT_EQ(explosion.front()->getPosition(), Vec2(300, 400));
    step(36);
    EXPECT_TRUE(layer->getChildren().empty());
    // Longer than the 16 ticks a shield lasts. The count stays at the 15 it had at death, because
    // a dead plane no longer ticks.
    step(20 * kSecond);  // nothing of the plane's timers runs any more
    EXPECT_EQ(dead->getDurationShield(), 15);
}

// --- Particle effects

struct EmitterExpectation {
    const char* name;
    // Makes the effect happen and returns the emitter.
    std::function<ParticleSystem*(MainPlaneModel*, engine::Node* layer)> make;
    bool onPlane;
    std::function<Vec2(MainPlaneModel*)> position;
    int imageId;  // -1: the engine's built-in texture
    ParticleSystem::PositionType positionType;
    int total;
    float duration;
    float life, lifeVar, speed, speedVar, angle, angleVar;
    float startSize, startSizeVar, endSize, endSizeVar;
    Color4F startColor, endColor, startColorVar, endColorVar;
    Vec2 gravity, posVar;
    bool additive;
    // Total particles divided by life: 50 / 0.2 = 250 for the sparks, 500 / 2 = 250 for the laser.
    // The exhaust has a life of 0, so its rate is infinite.
    float emissionRate;
    int removedAfterFrames;  // -1: stays
};

// The emitter added last. The parent must have at least one, as back() on an empty vector is
// undefined.
ParticleSystem* newest(const engine::Node* parent) { return childrenOf<ParticleSystem>(parent).back(); }

TEST_F(MainPlaneModelTest, ParticleEffectsHaveTheirListedSettings) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const Color4F none{0, 0, 0, 0}, continuousVar{0, 0, 0.2f, 0.1f}, burstVar{0.5f, 0.5f, 0.5f, 0};
    const Color4F white{1, 1, 1, 1}, bright{255, 255, 255, 1};
    auto centreTop = [](float y) { return [y](MainPlaneModel* p) { return Vec2(p->getContentSize().width / 2, y); }; };
    using PT = ParticleSystem::PositionType;
    // The explosion does not wait for its last particle: it is gone after 36 frames, 0.6 s,
    // although a particle may live 1 + 0.5 s. The healing emitter stays for 120 frames, 2 s, which
    // equals its duration, life and life variance added up: 0.5 + 1 + 0.5.
    const EmitterExpectation expectations[] = {
        {.name = "exhaust",
         .make = [](MainPlaneModel* p, engine::Node*) { return childrenOf<ParticleSystem>(p).front(); },
         .onPlane = true, .position = centreTop(0), .imageId = img::kParticleMain, .positionType = PT::Grouped,
         .total = 100, .duration = ParticleSystem::kDurationInfinity, .life = 0, .lifeVar = 0.4f, .speed = 150,
         .speedVar = 20, .angle = -90, .angleVar = 15, .startSize = 40, .startSizeVar = 5, .endSize = 16,
         .endSizeVar = 16, .startColor = {200, 200, 0, 1}, .endColor = {125, 125, 125, 1},
         .startColorVar = continuousVar, .endColorVar = none, .gravity = {0, 0}, .posVar = {0, 0}, .additive = true,
         .emissionRate = kInf, .removedAfterFrames = -1},
        {.name = "hit sparks",
         .make = [](MainPlaneModel* p, engine::Node* l) { p->beShoot(10, {365, 250}); return newest(l); },
         .onPlane = false, .position = [](MainPlaneModel*) { return Vec2(365, 250); }, .imageId = img::kParticleFire,
         .positionType = PT::Free, .total = 50, .duration = 0.2f, .life = 0.2f, .lifeVar = 0.6f, .speed = 100,
         .speedVar = 15, .angle = 0, .angleVar = 360, .startSize = 72, .startSizeVar = 16, .endSize = 24,
         .endSizeVar = 16, .startColor = white, .endColor = white, .startColorVar = white, .endColorVar = white,
         .gravity = {0, 0}, .posVar = {0, 0}, .additive = false, .emissionRate = 250, .removedAfterFrames = 36},
        {.name = "death explosion",
         .make = [](MainPlaneModel* p, engine::Node* l) { p->die(); return newest(l); },
         .onPlane = false, .position = [](MainPlaneModel*) { return Vec2(360, 200); }, .imageId = -1,
         .positionType = PT::Free, .total = 500, .duration = 0.2f, .life = 1, .lifeVar = 0.5f, .speed = 200,
         .speedVar = 20, .angle = 200, .angleVar = 300, .startSize = 20, .startSizeVar = 10, .endSize = 0,
         .endSizeVar = 0, .startColor = bright, .endColor = bright, .startColorVar = burstVar,
         .endColorVar = burstVar, .gravity = {0, 0}, .posVar = {0, 0}, .additive = false, .emissionRate = 500,
         .removedAfterFrames = 36},
        {.name = "healing",
         .make = [](MainPlaneModel* p, engine::Node*) { p->itemHealing(); return newest(p); },
         .onPlane = true,
         .position = [](MainPlaneModel* p) { return Vec2(p->getContentSize().width / 2, p->getContentSize().height / 2); },
         .imageId = img::kHeart, .positionType = PT::Grouped, .total = 10, .duration = 0.5f, .life = 1, .lifeVar = 0.5f,
         .speed = 0, .speedVar = 0, .angle = 0, .angleVar = 0, .startSize = 0, .startSizeVar = 0, .endSize = 30,
         .endSizeVar = 20, .startColor = {1, 0, 0, 1}, .endColor = {1, 0, 0, 1}, .startColorVar = burstVar,
         .endColorVar = burstVar, .gravity = {0, 100}, .posVar = {50, 20}, .additive = false, .emissionRate = 10,
         .removedAfterFrames = 120},
        {.name = "laser beam",
         .make = [](MainPlaneModel* p, engine::Node*) { p->itemLaser(); return newest(p); },
         .onPlane = true, .position = centreTop(120), .imageId = img::kSnowflake, .positionType = PT::Grouped,
         .total = 500, .duration = ParticleSystem::kDurationInfinity, .life = 2, .lifeVar = 0.3f, .speed = 1000,
         .speedVar = 500, .angle = 90, .angleVar = 0, .startSize = 50, .startSizeVar = 0, .endSize = 50,
         .endSizeVar = 0, .startColor = bright, .endColor = bright, .startColorVar = continuousVar,
         .endColorVar = none, .gravity = {0, 0}, .posVar = {0, 0}, .additive = true, .emissionRate = 250,
         .removedAfterFrames = 10 * kSecond},
    };
    for (const EmitterExpectation& s : expectations) {
        SCOPED_TRACE(s.name);
        MainPlaneModel* p = MainPlaneModel::create();
        p->setPosition(360, 200);
        layer->addChild(p);
        // Worked out before the effect happens: the death explosion takes the plane off the layer,
        // and p may be gone afterwards.
        const Vec2 position = s.position(p);
        engine::RefPtr<ParticleSystem> e = s.make(p, layer);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getParent(), s.onPlane ? static_cast<engine::Node*>(p) : layer);
        EXPECT_EQ(e->getLocalZOrder(), 0);
        EXPECT_TRUE(e->getPosition().fuzzyEquals(position, 1e-4f));
        EXPECT_EQ(e->getTexture(), s.imageId < 0 ? engine::getDefaultParticleTexture()
                                                 : MySprite::getTexttureCacle(s.imageId));
        EXPECT_EQ(e->getPositionType(), s.positionType);
        EXPECT_EQ(e->getTotalParticles(), s.total);
        EXPECT_FLOAT_EQ(e->getDuration(), s.duration);
        EXPECT_FLOAT_EQ(e->getLife(), s.life);
        EXPECT_FLOAT_EQ(e->getLifeVar(), s.lifeVar);
        EXPECT_FLOAT_EQ(e->getSpeed(), s.speed);
        EXPECT_FLOAT_EQ(e->getSpeedVar(), s.speedVar);
        EXPECT_FLOAT_EQ(e->getAngle(), s.angle);
        EXPECT_FLOAT_EQ(e->getAngleVar(), s.angleVar);
        EXPECT_FLOAT_EQ(e->getStartSize(), s.startSize);
        EXPECT_FLOAT_EQ(e->getStartSizeVar(), s.startSizeVar);
        EXPECT_FLOAT_EQ(e->getEndSize(), s.endSize);
        EXPECT_FLOAT_EQ(e->getEndSizeVar(), s.endSizeVar);
        EXPECT_EQ(e->getStartColor(), s.startColor);
        EXPECT_EQ(e->getEndColor(), s.endColor);
        EXPECT_EQ(e->getStartColorVar(), s.startColorVar);
        EXPECT_EQ(e->getEndColorVar(), s.endColorVar);
        EXPECT_EQ(e->getGravity(), s.gravity);
        EXPECT_EQ(e->getPosVar(), s.posVar);
        EXPECT_EQ(e->isBlendAdditive(), s.additive);
        EXPECT_FLOAT_EQ(e->getEmissionRate(), s.emissionRate);
        for (float zero : {e->getRadialAccel(), e->getRadialAccelVar(), e->getTangentialAccel(),
                           e->getTangentialAccelVar(), e->getStartSpin(), e->getStartSpinVar(), e->getEndSpin(),
                           e->getEndSpinVar()}) {
            EXPECT_EQ(zero, 0);
        }
        if (s.removedAfterFrames < 0) {
            step(20 * kSecond);
            EXPECT_NE(e->getParent(), nullptr) << "stays with the plane";
            EXPECT_GT(e->getParticleCount(), 0u) << "still emitting";
        } else {
            step(s.removedAfterFrames - 1);
            EXPECT_NE(e->getParent(), nullptr);
            step(1);
            EXPECT_EQ(e->getParent(), nullptr);
        }
    }
}

// --- Shield and laser lives

TEST_F(MainPlaneModelTest, AShieldLastsSixteenTicksAndStacks) {
    pickUp(ItemModel::kTypeShield);
    step(3 * kSecond);
    EXPECT_EQ(plane->getDurationShield(), 12);
    pickUp(ItemModel::kTypeShield);
    EXPECT_EQ(plane->getDurationShield(), 27);
    EXPECT_EQ(shields().size(), 1u) << "a running shield only gains time";

    // Brings the count to 0, 30 ticks after the start. Absorbing ends here, but the sprite is
    // removed one tick later, so in this last second a hit of 20 gets through: 200 - 20 = 180.
    step(27 * kSecond);
    EXPECT_EQ(plane->getDurationShield(), 0);
    ASSERT_EQ(shields().size(), 1u) << "the last second: still there, no longer absorbing";
    plane->beShoot(20, plane->getPosition());
    EXPECT_EQ(plane->getHealth(), 180);
    step(kSecond - 1);
    EXPECT_EQ(shields().size(), 1u);
    step(1);
    EXPECT_TRUE(shields().empty()) << "removed on the 31st tick: 27 + 1 after 3 s";
}

TEST_F(MainPlaneModelTest, AFreshShieldIsRemovedOnItsSixteenthTick) {
    pickUp(ItemModel::kTypeShield);
    engine::RefPtr<engine::Sprite> shield = shields().front();
    // 959 frames: 15 ticks count down to 0, and the sixteenth, one frame later, takes the sprite
    // away and disables its body.
    step(16 * kSecond - 1);
    EXPECT_EQ(shield->getParent(), plane);
    step(1);
    EXPECT_EQ(shield->getParent(), nullptr);
    EXPECT_FALSE(shield->getPhysicsBody()->isEnabled());
}

TEST_F(MainPlaneModelTest, AShieldPickedUpInTheLastSecondRestartsTheCountWithTheSameSprite) {
    pickUp(ItemModel::kTypeShield);
    // 930 frames in all: the count reached 0 at frame 900 and the tick that removes the sprite is
    // due at 960. The pickup below falls between the two.
    step(15 * kSecond + 30);  // count 0, the sprite still there; half way to its next tick
    ASSERT_EQ(plane->getDurationShield(), 0);
    const engine::RefPtr<engine::Sprite> shield = shields().front();
    pickUp(ItemModel::kTypeShield);
    ASSERT_EQ(shields().size(), 1u);
    EXPECT_EQ(shields().front(), shield.get());
    EXPECT_EQ(plane->getDurationShield(), 15);

    // One countdown: 15 ticks, a second apart, to 0, then the sprite goes at the 16th.
    step(30);
    // The timer keeps its old beat, so the first tick comes after half a second, at frame 960. A
    // second timer started by the pickup would make the count drop faster than once a second.
    EXPECT_EQ(plane->getDurationShield(), 14);
    step(14 * kSecond);
    EXPECT_EQ(plane->getDurationShield(), 0);
    EXPECT_EQ(shield->getParent(), plane);
    step(kSecond);
    EXPECT_EQ(shield->getParent(), nullptr);
    EXPECT_TRUE(shields().empty());
    plane->beShoot(20, plane->getPosition());
    EXPECT_EQ(plane->getHealth(), 180);
}

TEST_F(MainPlaneModelTest, ALaserRunsTenSecondsAndARefreshSetsItBackToTen) {
    pickUp(ItemModel::kTypeLaser);
    engine::Node* zone = plane->getChildByTag(1);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getContentSize(), engine::Size(30, 1300));
    EXPECT_EQ(zone->getPosition(), Vec2(plane->getContentSize().width / 2, 750));
    EXPECT_EQ(childrenOf<ParticleSystem>(plane).size(), 2u) << "trail and beam";

    for (int second = 1; second <= 4; ++second) {
        step(kSecond);
        EXPECT_EQ(plane->getDurationLaser(), 10 - second);
    }
    // A laser pickup sets the count instead of adding to it: 6 are left here and the result is 10,
    // not the 16 that stacking in the shield's manner would give.
    pickUp(ItemModel::kTypeLaser);
    EXPECT_EQ(plane->getDurationLaser(), 10);
    EXPECT_EQ(plane->getChildByTag(1), zone) << "a refresh makes no second beam";
    EXPECT_EQ(childrenOf<ParticleSystem>(plane).size(), 2u);

    // Counted from the refresh. Unlike the shield, the laser has no extra tick: beam and zone go
    // in the same tick that brings the count to 0.
    step(9 * kSecond);
    EXPECT_EQ(plane->getDurationLaser(), 1);
    EXPECT_NE(plane->getChildByTag(1), nullptr);
    step(kSecond - 1);
    EXPECT_NE(plane->getChildByTag(1), nullptr);
    step(1);
    EXPECT_EQ(plane->getDurationLaser(), 0);
    EXPECT_EQ(plane->getChildByTag(1), nullptr);
    EXPECT_EQ(childrenOf<ParticleSystem>(plane).size(), 1u) << "only the trail is left";
    step(5 * kSecond);
    EXPECT_EQ(plane->getDurationLaser(), 0);
}

// checkCollisionLaser() takes the fly's box and returns where the beam hits it, or the zero vector
// for a miss. The x of a hit is one of the beam's side edges, the y is the origin of the fly's
// box.
TEST_F(MainPlaneModelTest, LaserHitTestFindsFliesInTheBeam) {
    EXPECT_EQ(plane->checkCollisionLaser({330, 600, 60, 32}), Vec2()) << "no laser";
    pickUp(ItemModel::kTypeLaser);
    // The beam's centre in the world: the zone's point (content width / 2, 750) of the plane.
    const float beamX = 360;
    // The zone is placed in the plane's own space, which starts at its lower left corner, so half
    // the height is taken off the plane's centre before 750 is added. In x the half width cancels
    // out, which leaves 360.
    const float beamY = 200 - plane->getContentSize().height / 2 + 750;
    const float top = beamY + 650, bottom = beamY - 650;
    struct Probe {
        engine::Rect fly;
        Vec2 hit;
    };
    // The beam spans x 345 to 375. Touching counts: a box that starts at 375 is hit, one at 376 is
    // not; one that ends at 281 + 64 = 345 is hit, one at 344 is not. The side depends on the
    // box's left edge against the centre line of 360: the box from 340 to 400 has its middle to
    // the right and still gives the left side, 345.
    const Probe probes[] = {
        {{370, 900, 60, 32}, {beamX + 15, 900}},        // to the right of the centre line
        {{300, 900, 60, 32}, {beamX - 15, 900}},        // across it
        {{375, 500, 60, 32}, {beamX + 15, 500}},        // touching the beam's right edge
        {{376, 500, 60, 32}, {0, 0}},                   // just clear of it
        {{281, 500, 64, 32}, {beamX - 15, 500}},        // touching its left edge
        {{280, 500, 64, 32}, {0, 0}},
        {{340, top + 1, 60, 32}, {0, 0}},               // above the beam
        {{340, bottom - 33, 60, 32}, {0, 0}},           // just below it
        {{340, bottom - 31, 60, 32}, {beamX - 15, bottom - 31}},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "fly at " << probe.fly.origin.x << "," << probe.fly.origin.y);
        const Vec2 hit = plane->checkCollisionLaser(probe.fly);
        EXPECT_FLOAT_EQ(hit.x, probe.hit.x);
        EXPECT_FLOAT_EQ(hit.y, probe.hit.y);
    }
    plane->setPosition(100, 300);  // the beam follows the plane
    // At x 100 the beam spans 85 to 115. The box at 370 is now clear of it, while the one at 90
    // starts left of the centre line, so its hit is at 100 - 15 = 85.
    EXPECT_EQ(plane->checkCollisionLaser({370, 900, 60, 32}), Vec2());
    EXPECT_EQ(plane->checkCollisionLaser({90, 900, 60, 32}), Vec2(85, 900));
    step(10 * kSecond);
    EXPECT_EQ(plane->checkCollisionLaser({90, 900, 60, 32}), Vec2()) << "laser over";
}

}  // namespace
}  // namespace gameplaytest
