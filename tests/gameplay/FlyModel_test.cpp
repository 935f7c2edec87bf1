/*
 * Checks the enemies of FlyModel: strength, looks and physics body, what a hit or a death leaves
 * behind, and how they shoot and move. The tests add an enemy to the play layer, call one of its
 * methods and step the scene frame by frame to watch the effect over time. Dying switches the body
 * off but leaves the node in the layer, so tests remove their enemies themselves where another one
 * follows.
 */
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/ParticleSystem.h"
#include "gameplay/models/FlyModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/gameplay/FlySceneTest.h"

namespace gameplaytest {
namespace {

using engine::Vec2;

using FlyModelTest = FlySceneTest;

struct Strength {
    int type;
    int level;
    bool boss;
    int health;
    int maxHealth;
};

TEST_F(FlyModelTest, HealthAndValueByKindAndLevel) {
    // Ten per level is added to a base of 20 for type 1 and 30 for type 2: type 2 at level 12 has
    // 30 + 120 = 150. A boss has 5000 plus 1500 per level. The maximum is kept for bosses and is 0
    // for the rest.
    const Strength strengths[] = {
        {1, 1, false, 30, 0},   {2, 1, false, 40, 0},   {1, 0, false, 20, 0},     {2, 0, false, 30, 0},
        {1, 5, false, 70, 0},   {2, 12, false, 150, 0}, {0, 1, true, 6500, 6500}, {0, 2, true, 8000, 8000},
        {0, 0, true, 5000, 5000},
    };
    for (const Strength& s : strengths) {
        SCOPED_TRACE(testing::Message() << "type " << s.type << " level " << s.level << " boss " << s.boss);
        // Held by a reference of its own, because no layer owns this enemy.
        engine::RefPtr<FlyModel> enemy = FlyModel::create(s.type, s.level, s.boss);
        EXPECT_EQ(enemy->getHealth(), s.health);
        EXPECT_EQ(enemy->getValue(), s.health);
        EXPECT_EQ(enemy->getMaxHealth(), s.maxHealth);
        EXPECT_EQ(enemy->isBoss(), s.boss);
        EXPECT_EQ(enemy->getLevel(), s.level);
    }
}

struct Look {
    int type;
    bool boss;
    int imageId;
    float width;
    float height;
};

TEST_F(FlyModelTest, LooksFlapThroughTheirThreeFramesEveryTenthOfASecond) {
    const Look looks[] = {{1, false, 27, 60, 32}, {2, false, 28, 75, 45}, {0, true, 24, 450, 260}};
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "type " << look.type);
        FlyModel* enemy = addEnemy(look.type, 1, look.boss, {360, 600});
        EXPECT_EQ(enemy->getTexture(), MySprite::getTexttureCacle(look.imageId));
        EXPECT_EQ(enemy->getTextureRect(), engine::Rect(0, 0, look.width, look.height));
        EXPECT_EQ(enemy->getContentSize(), engine::Size(look.width, look.height));

        // Frames (0, h), (0, 2h), (0, 0), each for 0.1 s, then round again.
        const float expectedTop[] = {look.height, 2 * look.height, 0, look.height, 2 * look.height};
        // The first frame starts the flap, which shows the second row of the image at once and not
        // the first. The checks then fall one frame after each change, clear of the moment of
        // switching.
        step(1);
        for (float top : expectedTop) {
            EXPECT_EQ(enemy->getTextureRect(), engine::Rect(0, top, look.width, look.height));
            EXPECT_EQ(enemy->getTexture(), MySprite::getTexttureCacle(look.imageId));
            step(6);
        }
        enemy->removeFromParent();
    }
}

TEST_F(FlyModelTest, BodiesAreContactOnlyBoxesOfTheRescaledSize) {
    // A frame twice as tall as the design halves the vertical scale of every rescaled sprite.
    director().setFrameSize(engine::Size(720, 2400));
    for (bool boss : {false, true}) {
        FlyModel* enemy = addEnemy(boss ? 0 : 2, 1, boss, {360, 600});
        EXPECT_FLOAT_EQ(enemy->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(enemy->getScaleY(), 0.5f);
        const engine::PhysicsBody* body = enemy->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getCategoryBitmask(), 2);
        // The mask 5 is 1 + 4, so bodies of categories 1 and 4 report contacts. The collision mask
        // of 0 means that nothing is pushed away by them.
        EXPECT_EQ(body->getContactTestBitmask(), 5);
        EXPECT_EQ(body->getCollisionBitmask(), 0);
        EXPECT_TRUE(body->isDynamic());
        ASSERT_EQ(body->getShapes().size(), 1u);
        const engine::PhysicsShape* box = body->getShapes().front();
        EXPECT_EQ(box->getType(), engine::PhysicsShape::Type::Box);
        EXPECT_FLOAT_EQ(box->getSize().width, enemy->getContentSize().width);
        // The box takes the scaled height, not that of the image: 45 becomes 22.5 for type 2, and
        // 260 becomes 130 for the boss.
        EXPECT_FLOAT_EQ(box->getSize().height, enemy->getContentSize().height * 0.5f);
        EXPECT_EQ(box->getOffset(), Vec2());
        EXPECT_FLOAT_EQ(box->getMaterial().density, 0);
        EXPECT_FLOAT_EQ(box->getMaterial().restitution, 0);
        EXPECT_FLOAT_EQ(box->getMaterial().friction, 0);
    }
}

TEST_F(FlyModelTest, ContactsReachOnlyThePlayersBulletsAndTheShield) {
    addEnemy(1, 1, false, {360, 600});
    // The kinds are the category bits of the bullets: 4 for the player's, 8 for an enemy's. Both
    // lie right on the fly, so overlap is certain and the masks alone decide which pair is
    // reported.
    for (int kind : {4, 8}) {
        BulletModel* bullet = BulletModel::create(kind == 4, kind == 4 ? 1 : 0, 1, kind == 4 ? 0 : -90);
        bullet->setPosition({360, 600});
        playLayer->addChild(bullet);
    }
    step(1);
    EXPECT_EQ(contacts.count({2, 4}), 1u) << "fly and player's bullet";
    EXPECT_EQ(contacts.count({2, 8}), 0u) << "fly and enemy bullet";
}

TEST_F(FlyModelTest, TheThirdBulletOfPowerOneKillsASmallFly) {
    FlyModel* fly = addEnemy(1, 1, false, {300, 500});
    EXPECT_EQ(fly->beShoot(10, {300, 500}), 0);
    EXPECT_EQ(fly->beShoot(10, {300, 500}), 0);
    EXPECT_TRUE(fly->getPhysicsBody()->isEnabled());
    // Health goes 30, 20, 10, 0. The third hit returns the fly's value of 30, and the body goes
    // off so that it makes no more contacts before its owner removes it.
    EXPECT_EQ(fly->beShoot(10, {300, 500}), 30);
    EXPECT_FALSE(fly->getPhysicsBody()->isEnabled());
    EXPECT_EQ(fly->getParent(), playLayer) << "the owner removes a dead enemy";
}

// Type 2 at level 1 starts with 40, so 39 and 40 lie on either side of the limit.
TEST_F(FlyModelTest, AHitToExactlyZeroKillsAndOneLeftDoesNot) {
    FlyModel* tough = addEnemy(2, 1, false, {300, 500});
    EXPECT_EQ(tough->beShoot(39, {300, 500}), 0);
    EXPECT_EQ(tough->getHealth(), 1);
    FlyModel* exact = addEnemy(2, 1, false, {400, 500});
    EXPECT_EQ(exact->beShoot(40, {400, 500}), 40);
    EXPECT_EQ(exact->getHealth(), 0);
}

struct Flash {
    bool boss;
    Vec2 enemyAt;
    Vec2 hit;
    Vec2 flashAt;
};

TEST_F(FlyModelTest, EveryHitFlashesBesideTheHitAndFadesInATenthOfASecond) {
    // The flash takes its x from the hit and its y from the enemy: 10 below the centre of a small
    // fly, whatever the height of the hit. On a boss, 424 - 360 = 64 still counts as near the
    // centre and puts it 100 lower; 65 does not. The last row shows that distance to the left
    // counts too.
    const Flash flashes[] = {
        {false, {300, 500}, {310, 480}, {310, 490}},
        {false, {300, 500}, {250, 530}, {250, 490}},
        {true, {360, 950}, {424, 900}, {424, 850}},  // within 64 of the centre: lower
        {true, {360, 950}, {425, 900}, {425, 950}},  // farther: at the boss's height
        {true, {360, 950}, {290, 900}, {290, 950}},
    };
    for (const Flash& f : flashes) {
        SCOPED_TRACE(testing::Message() << "boss " << f.boss << " hit x " << f.hit.x);
        FlyModel* enemy = addEnemy(f.boss ? 0 : 1, 1, f.boss, f.enemyAt);
        const auto before = childrenOf<engine::Sprite>(playLayer).size();
        enemy->beShoot(1, f.hit);
        const auto sprites = childrenOf<engine::Sprite>(playLayer);
        ASSERT_EQ(sprites.size(), before + 1);
        // The layer lets go of the flash when it ends. This reference keeps it alive so that its
        // parent can still be asked for.
        engine::RefPtr<engine::Sprite> flash = sprites.back();
        EXPECT_EQ(flash->getTexture(), MySprite::getTexttureCacle(img::kEffectShotenemies));
        EXPECT_EQ(flash->getPosition(), f.flashAt);
        // Three frames are half of the tenth of a second, so fading and shrinking must be under
        // way. Four more pass its end by one frame.
        step(3);
        EXPECT_LT(flash->getOpacity(), 255);
        EXPECT_LT(flash->getScaleX(), 1.0f);
        step(4);
        EXPECT_EQ(flash->getParent(), nullptr);
        enemy->removeFromParent();
    }
}

TEST_F(FlyModelTest, DeathBurstsAtTheEnemyAndClearsAwayAfterSixTenthsOfASecond) {
    FlyModel* fly = addEnemy(1, 1, false, {200, 700});
    fly->die();
    EXPECT_FALSE(fly->getPhysicsBody()->isEnabled());
    EXPECT_EQ(fly->getParent(), playLayer);
    const auto emitters = childrenOf<engine::ParticleSystem>(playLayer);
    ASSERT_EQ(emitters.size(), 1u);
    // Keeps the emitter alive past its removal from the layer for the last check.
    engine::RefPtr<engine::ParticleSystem> burst = emitters.front();
    EXPECT_EQ(burst->getPosition(), Vec2(200, 700));
    EXPECT_EQ(burst->getTotalParticles(), 100);
    // At 200 a second for 0.2 s about 40 particles are emitted, well within the 100 there is room
    // for.
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 200);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(burst->getSpeed(), 100);
    EXPECT_FLOAT_EQ(burst->getSpeedVar(), 20);
    EXPECT_FLOAT_EQ(burst->getAngle(), 200);
    EXPECT_FLOAT_EQ(burst->getAngleVar(), 300);
    EXPECT_FLOAT_EQ(burst->getStartSize(), 20);
    EXPECT_FLOAT_EQ(burst->getStartSizeVar(), 10);
    EXPECT_FLOAT_EQ(burst->getEndSize(), 0);
    EXPECT_EQ(burst->getStartColor(), engine::Color4F(200, 200, 0, 1));
    EXPECT_EQ(burst->getEndColor(), engine::Color4F(30, 70, 150, 1));
    EXPECT_EQ(burst->getStartColorVar(), engine::Color4F(0.5f, 0.5f, 0.5f, 0));
    EXPECT_EQ(burst->getPositionType(), engine::ParticleSystem::PositionType::Free);
    EXPECT_FALSE(burst->isBlendAdditive());

    // After 12 frames, or 0.2 s, emission ends while particles are still in the air. At 36 frames
    // the emitter is gone, although a particle born last with a life of 0.5 s would have lasted
    // until 0.7 s.
    step(12);
    EXPECT_GT(burst->getParticleCount(), 0u);
    step(24);
    EXPECT_EQ(burst->getParent(), nullptr);
}

struct Aim {
    int level;
    Vec2 target;
    float angle;
    float damage;
};

TEST_F(FlyModelTest, AimedShotsFlyStraightAtTheTargetWithPowerCappedAtSix) {
    const Vec2 from(360, 600);
    // Damage is 30 plus the level, with the level counted up to 30: 29 gives 59, while 30 and 40
    // both give 60. Angles follow from the difference to the target: (200, 200) is 45 degrees, and
    // (-100, -100) is -135.
    const Aim aims[] = {
        {1, {360, 200}, -90, 31},  {1, {560, 600}, 0, 31},    {1, {160, 600}, 180, 31},
        {1, {560, 800}, 45, 31},   {1, {160, 400}, -135, 31}, {0, {360, 900}, 90, 30},
        {29, {260, 500}, -135, 59}, {30, {360, 200}, -90, 60}, {40, {360, 200}, -90, 60},
        // The shooter's own position has no direction: straight down.
        {1, from, -90, 31},
    };
    for (const Aim& aim : aims) {
        SCOPED_TRACE(testing::Message() << "level " << aim.level << " target " << aim.target.x << "," << aim.target.y);
        FlyModel* fly = addEnemy(1, aim.level, false, from);
        fly->shoot(aim.target);
        const auto shots = bullets();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NEAR(angleOf(shots.front()), aim.angle, 1e-3);
        // The cast drops any fraction, so whole points of damage are compared.
        EXPECT_EQ(static_cast<int>(shots.front()->getDamage()), static_cast<int>(aim.damage));
        EXPECT_EQ(shots.front()->getPosition(), from);
        EXPECT_EQ(shots.front()->getPhysicsBody()->getCategoryBitmask(), 8);
        // Uses up the shot, so that the next aim finds exactly one bullet again.
        shots.front()->collision();
        fly->removeFromParent();
    }
}

TEST_F(FlyModelTest, MoveRunsCopiesOfTheListThenItsOwnCallback) {
    engine::RefVector<engine::FiniteTimeAction> path;
    path.pushBack(engine::MoveTo::create(0.5f, {100, 100}));
    path.pushBack(engine::MoveTo::create(0.5f, {200, 100}));
    int finished = 0;
    FlyModel* first = addEnemy(1, 1, false, {0, 0});
    FlyModel* second = addEnemy(2, 1, false, {0, 0});
    // Both flies get the same list. A running action belongs to one target, so each fly needs
    // copies; sharing the originals would disturb the first fly's path.
    first->move(path, engine::CallFunc::create([&finished] { finished += 1; }));
    second->move(path, engine::CallFunc::create([&finished] { finished += 10; }));
    step(30);
    EXPECT_TRUE(first->getPosition().fuzzyEquals({100, 100}, 1e-3f));
    EXPECT_TRUE(second->getPosition().fuzzyEquals({100, 100}, 1e-3f));
    // Half a second finishes the first leg alone, so a callback that ran beside the path and not
    // after it would show here.
    EXPECT_EQ(finished, 0);
    step(30);
    EXPECT_TRUE(first->getPosition().fuzzyEquals({200, 100}, 1e-3f));
    // One call from each fly gives 1 + 10 = 11. The different amounts tell a missing or repeated
    // call of one from that of the other.
    EXPECT_EQ(finished, 11);
}

}  // namespace
}  // namespace gameplaytest
