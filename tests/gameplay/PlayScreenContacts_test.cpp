// Every pair of the contact table, with real bodies placed so that the physics world reports the
// contact at the next step; the laser, which is no contact, is tested through its beam.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Sprite.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

using engine::Vec2;

class PlayScreenContactsTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // The wave has to exist before it can be frozen, so the order of these two calls matters.
        startWithWave();
        freezeWave();  // the flies wait off screen, where nothing touches them
    }

    // Needs a wave that is not empty. Once a fly has been removed this returns the next one, so
    // tests keep the pointer from their first call.
    FlyModel* firstFly() const { return waveFlies().front(); }
    // Compares addresses and never looks into the fly, so it may be asked about one that has
    // already been destroyed.
    bool inWave(const FlyModel* fly) const {
        for (FlyModel* listed : waveFlies()) {
            if (listed == fly) return true;
        }
        return false;
    }

    // The plane's shield sprite (the child with a body), or null.
    engine::Sprite* shield() const {
        // The body is what tells the shield from the plane's other children, so this gives null
        // again as soon as the shield is taken off.
        for (engine::Node* child : plane()->getChildren()) {
            if (child->getPhysicsBody()) return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
    // Places `node` just inside the shield's circle on its right, clear of the plane's own box.
    void onShieldRim(engine::Node* node) {
        // The shield must already be up, as its position and its shape are read without a null
        // check.
        const Vec2 centre = plane()->convertToWorldSpace(shield()->getPosition());
        const float radius = shield()->getPhysicsBody()->getShapes().front()->getRadius();
        const float rimX = centre.x + radius - 4;
        // A failed assertion leaves only this helper, not the test that called it. The check
        // matters because a node that also touched the plane's own box would start a second
        // contact and blur the result.
        ASSERT_GT(rimX, plane()->getBoundingBox().getMaxX()) << "the shield reaches beyond the plane";
        node->setPosition(0, centre.y);
        // With x at 0 the box's left edge is its offset from the position. A box reaching from -30
        // to 30 gives rimX + 30, which puts its left edge exactly on rimX, 4 units inside the
        // circle.
        node->setPositionX(rimX - node->getBoundingBox().getMinX());
    }

    // A boss wave, with the boss held at `at`.
    FlyModel* bossAt(const Vec2& at) {
        FlyModel* boss = toBossFight();
        // The boss's own movement has to stop first, or the next step would carry it away from the
        // place it is given.
        boss->stopAllActions();
        boss->setPosition(at);
        return boss;
    }
};

// The table holds exactly the pairs that the engine's bitmask rule lets meet.
TEST(PlayScreenContactTable, HasOneRowForEachPairThatTheBitmasksLetTouch) {
    struct Kind {
        int category;
        int contactTest;
    };
    // A new kind of body has to be added here together with its row in the contact table, or the
    // comparison at the end does not cover it.
    const Kind kinds[] = {
        {MainPlaneModel::kCategory, MainPlaneModel::kContactTest},
        {MainPlaneModel::kShieldCategory, MainPlaneModel::kShieldContactTest},
        {FlyModel::kCategory, FlyModel::kContactTest},
        {BulletModel::kCategoryMain, BulletModel::kContactTestMain},
        {BulletModel::kCategoryFly, BulletModel::kContactTestFly},
        {ItemModel::kCategory, ItemModel::kContactTest},
        {PlayScreen::kWallCategory, PlayScreen::kWallContactTest},
    };
    std::set<std::pair<int, int>> touching;
    for (const Kind& a : kinds) {
        for (const Kind& b : kinds) {
            // Both sides must agree: each body's category has to be in the other's contact mask.
            // One-sided interest makes no contact.
            if ((a.category & b.contactTest) && (a.contactTest & b.category)) {
                // Both loops run over all kinds, so each pair turns up twice, as (a, b) and (b,
                // a); putting the smaller first folds them into one entry.
                touching.insert(std::minmax(a.category, b.category));
            }
        }
    }
    std::set<std::pair<int, int>> ruled;
    for (const PlayScreen::ContactRule& rule : PlayScreen::contactRules()) {
        // insert reports false for an entry already there, so a pair listed twice fails, also when
        // its second row has the two categories swapped.
        EXPECT_TRUE(ruled.insert(std::minmax(rule.first, rule.second)).second) << rule.first << "-" << rule.second;
    }
    EXPECT_EQ(ruled, touching);
}

TEST_F(PlayScreenContactsTest, ThePlaneRammingAFlyTakes180AndTheFlyDiesWithoutScoreOrItem) {
    FlyModel* fly = firstFly();
    fly->setPosition(plane()->getPosition());
    step();
    // The plane starts with 200, so 20 are left and the bar stands at 20 / 200 = 0.1.
    EXPECT_EQ(plane()->getHealth(), 20);
    EXPECT_FLOAT_EQ(barScale(), 0.1f);
    EXPECT_FALSE(inWave(fly));
    EXPECT_EQ(screen->getScore(), 0);
    EXPECT_TRUE(onLayer<ItemModel>().empty());
}

TEST_F(PlayScreenContactsTest, TheBossCosts180EachTimeAContactBeginsAndIsUnharmed) {
    FlyModel* boss = bossAt({360, 900});
    ASSERT_TRUE(boss->isBoss());
    step();
    boss->setPosition(plane()->getPosition());
    step();
    EXPECT_EQ(plane()->getHealth(), 20);
    EXPECT_TRUE(inWave(boss));
    // Damage is taken when a contact begins, not while it lasts. The boss has to be moved away for
    // one step so that the old contact ends and the return counts as a new one.
    boss->setPosition(360, 900);
    step();
    boss->setPosition(plane()->getPosition());
    step();
    // 20 - 180 = -160: the health itself is not held at zero, only the bar is.
    EXPECT_EQ(plane()->getHealth(), -160);
    EXPECT_FLOAT_EQ(barScale(), 0) << "the bar stops at empty";
    EXPECT_TRUE(inWave(boss));
}

TEST_F(PlayScreenContactsTest, AnEnemyBulletCostsItsTruncatedDamageAndIsGone) {
    BulletModel* bullet = putEnemyBullet(plane()->getPosition());
    // Taken before the step, because the hit removes the bullet from the layer and its parent is
    // asked for afterwards.
    const engine::RefPtr<BulletModel> keep(bullet);
    step();
    EXPECT_EQ(plane()->getHealth(), 169) << "31.0 truncated";
    EXPECT_FLOAT_EQ(barScale(), 169.f / 200);
    EXPECT_EQ(bullet->getParent(), nullptr);
}

TEST_F(PlayScreenContactsTest, PickingUpAnItemGivesItsKindRemovesItAndRedrawsTheBar) {
    // The second argument scales the damage: 10 costs 100 points here, and the 25 used in other
    // tests costs 250.
    putEnemyBullet(plane()->getPosition(), 10);
    step();
    ASSERT_EQ(plane()->getHealth(), 100);
    ASSERT_FLOAT_EQ(barScale(), 0.5f);

    const engine::RefPtr<ItemModel> healing(put(ItemModel::create(ItemModel::kTypeHealing), plane()->getPosition()));
    step();
    EXPECT_EQ(plane()->getHealth(), 200);
    EXPECT_FLOAT_EQ(barScale(), 1);
    EXPECT_EQ(healing->getParent(), nullptr);

    put(ItemModel::create(ItemModel::kTypeShield), plane()->getPosition());
    step();
    EXPECT_EQ(plane()->getDurationShield(), 15);
    EXPECT_TRUE(onLayer<ItemModel>().empty());
}

TEST_F(PlayScreenContactsTest, AnItemPickedUpInTheStepThatTakesTheHealthBelowZeroLeavesTheBarEmpty) {
    // The bullet's contact comes first (made first), then the pick-up redraws the bar.
    putEnemyBullet(plane()->getPosition(), 25);
    // The item must be added after the bullet: the test needs the damage booked first, so that the
    // pick-up redraws the bar from a health already below zero.
    put(ItemModel::create(ItemModel::kTypeEvolve), plane()->getPosition());
    step();
    // 200 - 250 = -50. Without a lower limit the bar's scale would be -50 / 200 = -0.25, and a
    // negative scale draws it flipped.
    ASSERT_EQ(plane()->getHealth(), -50);
    ASSERT_EQ(plane()->getBulletLevel(), 2) << "the item was picked up in the same step";
    EXPECT_FLOAT_EQ(barScale(), 0) << "not mirrored";
}

TEST_F(PlayScreenContactsTest, APlayersBulletBooksItsHitAndOnlyAKillScores) {
    FlyModel* fly = firstFly();
    fly->setPosition(600, 700);
    const int health = fly->getHealth();
    const int value = fly->getValue();
    screen->itemCooldown = 5;  // no drop in this test
    // Stops one hit short of the kill. With a health of 30 it runs for hits 1 and 2, leaving 20
    // and 10, and the bullet after the loop brings the fly down.
    for (int hits = 1; hits * 10 < health; ++hits) {
        const engine::RefPtr<BulletModel> bullet(putPlayerBullet(fly->getPosition()));
        step();
        EXPECT_EQ(fly->getHealth(), health - 10 * hits);
        EXPECT_EQ(bullet->getParent(), nullptr) << "the bullet is gone after its hit";
        EXPECT_EQ(screen->getScore(), 0);
    }
    putPlayerBullet(fly->getPosition());
    step();
    EXPECT_EQ(screen->getScore(), value);
    EXPECT_EQ(screen->lblScore->getString(), "Score: " + std::to_string(value));
    EXPECT_FALSE(inWave(fly));
    EXPECT_TRUE(onLayer<ItemModel>().empty()) << "the cooldown holds the drop back";
}

TEST_F(PlayScreenContactsTest, TheShieldCrushesAFlyWithoutScoreAndTheBossIsUnharmed) {
    shieldPlane();
    FlyModel* fly = firstFly();
    onShieldRim(fly);
    step();
    EXPECT_FALSE(inWave(fly));
    EXPECT_EQ(screen->getScore(), 0);
    EXPECT_EQ(plane()->getHealth(), 200);
    EXPECT_TRUE(onLayer<ItemModel>().empty());

    FlyModel* boss = bossAt({360, 900});
    // The boss takes one step at a place clear of the shield, so that the contact tested below
    // begins only when it is moved to the rim.
    step();
    onShieldRim(boss);
    // Read before the step that brings the contact, so the comparison covers just this one hit.
    const int bossHealth = boss->getHealth();
    step();
    EXPECT_TRUE(inWave(boss));
    EXPECT_EQ(boss->getHealth(), bossHealth);
}

TEST_F(PlayScreenContactsTest, TheShieldStopsEnemyBulletsAndLeavesItemsAlone) {
    shieldPlane();
    BulletModel* bullet = putEnemyBullet({0, 0});
    // Moves the bullet before any step has run, so its first position never takes part in a
    // contact.
    onShieldRim(bullet);
    const engine::RefPtr<BulletModel> keepBullet(bullet);
    step();
    EXPECT_EQ(bullet->getParent(), nullptr);
    EXPECT_EQ(plane()->getHealth(), 200);

    ItemModel* item = put(ItemModel::create(ItemModel::kTypeEvolve), {0, 0});
    // The item's own movement would carry it off the rim, perhaps onto the plane, where it would
    // be picked up.
    item->stopAllActions();
    onShieldRim(item);
    step(2);
    EXPECT_EQ(item->getParent(), layer()) << "an item touching only the shield stays";
    EXPECT_EQ(plane()->getBulletLevel(), 1);
}

TEST_F(PlayScreenContactsTest, TheWallTakesBulletsButNeitherThePlaneItsShieldNorFlies) {
    // One bullet is 40 units above the frame, the other 70 to the left of it; the fly below is 70
    // to the right. All three reach the wall, but only the bullets react to it.
    const engine::RefPtr<BulletModel> mine(putPlayerBullet({600, 1240}));
    const engine::RefPtr<BulletModel> theirs(putEnemyBullet({-70, 600}));
    FlyModel* fly = firstFly();
    fly->setPosition(790, 600);
    step();
    EXPECT_EQ(mine->getParent(), nullptr);
    // Leaving the layer is not enough: the body is switched off as well, so that a spent bullet
    // cannot cause another contact.
    EXPECT_FALSE(mine->getPhysicsBody()->isEnabled());
    EXPECT_EQ(theirs->getParent(), nullptr);
    EXPECT_TRUE(inWave(fly));
    EXPECT_EQ(fly->getParent(), layer());

    shieldPlane();
    plane()->setPosition(360, 1160);  // the shield's circle crosses the top wall
    step();
    EXPECT_NE(shield(), nullptr);
    EXPECT_EQ(plane()->getParent(), layer());
    EXPECT_EQ(plane()->getHealth(), 200);
}

TEST_F(PlayScreenContactsTest, AShieldAtTheBottomEdgeRunsOutAndThenHitsCostHealth) {
    // The fixture's 720 x 1200 frame, where the plane may sit this low.
    shieldPlane();
    plane()->setPosition(360, 40);  // the shield's circle crosses the bottom wall
    step();
    ASSERT_NE(shield(), nullptr);
    // Keeps the sprite after the plane lets go of it, to compare it with the current shield and to
    // check its body at the end.
    const engine::RefPtr<engine::Sprite> sprite(shield());
    // Fifteen ticks count the duration from 15 down to 0. The shield is still there at 0 and comes
    // off only at the sixteenth tick.
    step(15 * kTickFrames);
    EXPECT_EQ(plane()->getDurationShield(), 0);
    EXPECT_EQ(shield(), sprite.get()) << "the last second still shields";
    step(kTickFrames);
    EXPECT_EQ(shield(), nullptr);
    EXPECT_FALSE(sprite->getPhysicsBody()->isEnabled());

    // With the shield gone the bullet reaches the plane. This would fail if the shield's body
    // stayed active and went on catching bullets.
    putEnemyBullet(plane()->getPosition(), 3);
    step();
    EXPECT_LT(plane()->getHealth(), 200);
}

TEST_F(PlayScreenContactsTest, NoContactHasAnEffectAfterGameOver) {
    // 250 points against a health of 200 bring the game to its end.
    putEnemyBullet(plane()->getPosition(), 25);
    step(2);
    ASSERT_EQ(screen->getState(), PlayScreen::kStateGameOver);
    FlyModel* fly = firstFly();
    fly->setPosition(600, 700);
    const int health = fly->getHealth();
    // Both bullets are placed where a running game would remove them, one on a fly and one in the
    // wall; that they stay on the layer shows that contacts are now ignored.
    const engine::RefPtr<BulletModel> bullet(putPlayerBullet(fly->getPosition()));
    const engine::RefPtr<BulletModel> atWall(putEnemyBullet({-70, 600}));
    step();
    EXPECT_EQ(fly->getHealth(), health);
    EXPECT_EQ(bullet->getParent(), layer());
    EXPECT_EQ(atWall->getParent(), layer());
}

TEST_F(PlayScreenContactsTest, TheLaserBurnsTenAFrameAndScoresTheKill) {
    plane()->setItem(ItemModel::kTypeLaser);
    FlyModel* fly = firstFly();
    const int value = fly->getValue();
    // Rounded up, because a remainder below 10 still needs a frame of its own. The loop checks
    // every frame but the last, which brings the kill.
    const int frames = static_cast<int>(std::ceil(fly->getHealth() / 10.0));  // 3 for a fly of look 1
    fly->setPosition(plane()->getPositionX(), 800);
    for (int frame = 1; frame < frames; ++frame) {
        step();
        ASSERT_TRUE(inWave(fly));
        // The fly's value serves as its starting health here, so the test relies on the two being
        // equal for this fly: 30 gives 20 and then 10.
        EXPECT_EQ(fly->getHealth(), value - 10 * frame);
    }
    step();
    EXPECT_FALSE(inWave(fly));
    EXPECT_EQ(screen->getScore(), value);
    EXPECT_TRUE(bulletsOf(BulletModel::kCategoryMain).empty()) << "the laser replaces the guns";
}

TEST_F(PlayScreenContactsTest, TheBossTakesNoLaserDamageUntilItIsDownAt1200) {
    FlyModel* boss = bossAt({360, 1800});
    // bossAt stopped the boss's descent, so it is started again from y = 1800.
    boss->moveTypeBoss();
    plane()->setItem(ItemModel::kTypeLaser);
    while (boss->getPositionY() > 1200) {
        EXPECT_EQ(boss->getHealth(), 6500);
        step();
    }
    // Read afresh instead of expecting 6500, as the step that ended the loop may already have
    // burnt the boss.
    const int health = boss->getHealth();
    step();
    EXPECT_EQ(boss->getHealth(), health - 10);
}

TEST_F(PlayScreenContactsTest, ALaserHitOnTheScreensBottomEdgeCountsAsNone) {
    plane()->setItem(ItemModel::kTypeLaser);
    plane()->setPosition(360, -400);  // the beam then starts below the screen
    FlyModel* fly = firstFly();
    fly->setPosition(360, 0);
    // At y = 0 the box's lower edge is its negative offset, so this lifts the fly by just that
    // much: an edge at -40 gives a position of 40.
    fly->setPositionY(-fly->getBoundingBox().getMinY());  // its bottom edge at y = 0
    const int health = fly->getHealth();
    ASSERT_FLOAT_EQ(fly->getBoundingBox().getMinY(), 0);
    step(3);
    EXPECT_EQ(fly->getHealth(), health);
    // A single unit higher the same beam counts, so the limit is exactly the edge and not the
    // beam's reach.
    fly->setPositionY(fly->getPositionY() + 1);
    step();
    EXPECT_EQ(fly->getHealth(), health - 10);
}

// --- item drops ---

TEST_F(PlayScreenContactsTest, AtFullHealthFiveInSixKillsDropAnItemAndNeverHealing) {
    std::set<int> kinds;
    int drops = 0;
    const int tries = 600;
    for (int i = 0; i < tries; ++i) {
        // The previous drop has set a cooldown that would hold the next one back, so it is cleared
        // for each try.
        screen->itemCooldown = 0;
        const std::size_t before = onLayer<ItemModel>().size();
        screen->initItem({360, 600});
        if (onLayer<ItemModel>().size() == before) {
            // A kill without a drop must not start the cooldown, or it would delay the next kill's
            // chance as well.
            EXPECT_EQ(screen->itemCooldown, 0) << "no item, no cooldown";
            continue;
        }
        ++drops;
        // Nothing is stepped in this loop, so earlier items stay on the layer and the newest is
        // the last one.
        kinds.insert(onLayer<ItemModel>().back()->getType());
        EXPECT_GE(screen->itemCooldown, 10);
        EXPECT_LE(screen->itemCooldown, 30);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5}));
    // 500 drops are expected out of 600. The spread of such a count is about 9, so 40 either way
    // allows for chance and still tells 5 in 6 from, say, 4 in 6.
    EXPECT_NEAR(drops, tries * 5 / 6, 40);
}

TEST_F(PlayScreenContactsTest, AHurtPlaneCanGetHealingAndTheCooldownHoldsDropsBack) {
    // One missing point is enough: healing is left out only at exactly full health.
    putEnemyBullet(plane()->getPosition(), 0.1f);  // one point of damage
    step();
    ASSERT_EQ(plane()->getHealth(), 199);
    std::set<int> kinds;
    for (int i = 0; i < 200; ++i) {
        screen->itemCooldown = 0;
        screen->initItem({360, 600});
        for (ItemModel* item : onLayer<ItemModel>()) kinds.insert(item->getType());
    }
    EXPECT_EQ(kinds.count(ItemModel::kTypeHealing), 1u);

    const std::size_t items = onLayer<ItemModel>().size();
    // With 2 on the clock the call adds nothing. Each second tick then takes off one, and at 0
    // drops are allowed again.
    screen->itemCooldown = 2;
    screen->initItem({360, 600});
    EXPECT_EQ(onLayer<ItemModel>().size(), items);
    stepToTick();
    EXPECT_EQ(screen->itemCooldown, 1) << "one second tick";
    stepToTick();
    EXPECT_EQ(screen->itemCooldown, 0);
}

}  // namespace
}  // namespace playtest
