/*
 * Checks the boss: its way in and its sway, its shield and health bar, and the volleys it fires.
 * Each test puts a boss into the play layer, steps the scene in frames of a sixtieth of a second
 * and compares positions, health or bullets. The seven volley patterns are described by a table
 * that one test plays through; another test recognises a pattern by its first volley to see which
 * ones a level allows.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "gameplay/models/FlyModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/gameplay/FlySceneTest.h"

namespace gameplaytest {
namespace {

using engine::Vec2;

// The point where the entry ends, so a boss placed here is below the height at which it is
// shielded.
constexpr Vec2 kStation{360, 950};

using BossModelTest = FlySceneTest;

TEST_F(BossModelTest, EntersFromAboveThenSwaysForEver) {
    FlyModel* boss = addEnemy(0, 1, true, {360, 1800});
    boss->moveTypeBoss();
    // The entry covers 850 units in 4 s, so 2 s in the boss is at 1800 - 425 = 1375. The sway then
    // takes 1 s for the first 100 units to the left and 2 s for each full swing of 200 between 260
    // and 460.
    const struct {
        float seconds;
        Vec2 at;
    } stations[] = {
        {2, {360, 1375}}, {4, {360, 950}}, {5, {260, 950}},  {6, {360, 950}},
        {7, {460, 950}},  {9, {260, 950}}, {11, {460, 950}}, {13, {260, 950}},
    };
    float elapsed = 0;
    for (const auto& station : stations) {
        // Stations hold times since the start, so only the difference to the previous one is
        // stepped.
        stepSeconds(station.seconds - elapsed);
        elapsed = station.seconds;
        EXPECT_TRUE(boss->getPosition().fuzzyEquals(station.at, 0.5f))
            << "at " << station.seconds << " s: " << boss->getPositionX() << ", " << boss->getPositionY();
    }
}

TEST_F(BossModelTest, CannotBeHurtWhileAboveTheScreen) {
    FlyModel* boss = addEnemy(0, 1, true, {360, 1800});
    boss->moveTypeBoss();
    boss->setHealthBar();
    int expectedHealth = 6500;
    int firstHurtFrame = 0;
    // The 210 frames are 3.5 s, so the boss is still on its way down at the end. Hits count from
    // about frame 170, some 41 of them at 10 each, which leaves it far from dead.
    for (int frame = 1; frame <= 210; ++frame) {
        step(1);
        // Read after the step and before the hit, so the test judges by the same height that
        // beShoot sees.
        const bool shielded = boss->getPositionY() > 1200;
        // A flash would be a new child of the play layer, so an unchanged count shows that the
        // shielded hit had no visible effect.
        const auto childrenBefore = playLayer->getChildrenCount();
        EXPECT_EQ(boss->beShoot(10, boss->getPosition()), 0);
        if (shielded) {
            EXPECT_EQ(playLayer->getChildrenCount(), childrenBefore) << "no flash at frame " << frame;
        } else {
            expectedHealth -= 10;
            if (firstHurtFrame == 0) firstHurtFrame = frame;
        }
        ASSERT_EQ(boss->getHealth(), expectedHealth) << "frame " << frame;
    }
    // 600 of the 850 units down at 212.5 units per second: about 2.82 s.
    EXPECT_NEAR(firstHurtFrame, 170, 1);
    const engine::Node* fill = boss->getHealthBar()->getChildByTag(FlyModel::kTagHealthFill);
    EXPECT_FLOAT_EQ(fill->getScaleX(), expectedHealth / 6500.0f);
}

TEST_F(BossModelTest, HealthBarShrinksTowardItsLeftEnd) {
    FlyModel* boss = addEnemy(0, 1, true, kStation);
    boss->setHealthBar();
    engine::Node* bar = boss->getHealthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), playLayer);
    EXPECT_EQ(bar->getLocalZOrder(), FlyModel::kZHealthBar);
    ASSERT_EQ(bar->getChildrenCount(), 2u);
    auto* back = dynamic_cast<engine::Sprite*>(bar->getChildren().front());
    auto* fill = dynamic_cast<engine::Sprite*>(bar->getChildByTag(FlyModel::kTagHealthFill));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(back, fill);
    EXPECT_EQ(back->getTexture(), MySprite::getTexttureCacle(img::kBgHearth));
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(back->getPosition(), Vec2(125, 130));
    EXPECT_EQ(fill->getTexture(), MySprite::getTexttureCacle(img::kHearthBoss));
    // With the anchor on the left edge, scaling in x moves the right end alone.
    EXPECT_EQ(fill->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(fill->getPosition(), Vec2(135, 130));
    EXPECT_FLOAT_EQ(fill->getScaleX(), 1);

    EXPECT_EQ(boss->beShoot(3250, kStation), 0);
    EXPECT_FLOAT_EQ(fill->getScaleX(), 0.5f);
    // The hit that kills returns the boss's value, which equals its starting health; earlier hits
    // return 0.
    EXPECT_EQ(boss->beShoot(3250, kStation), 6500);
    EXPECT_FLOAT_EQ(fill->getScaleX(), 0);
    EXPECT_FALSE(boss->getPhysicsBody()->isEnabled());

    // Health is not held at zero: 6500 - 7000 leaves -500, and the fill's scale follows it below
    // zero.
    FlyModel* overkilled = addEnemy(0, 1, true, kStation);
    overkilled->setHealthBar();
    EXPECT_EQ(overkilled->beShoot(7000, kStation), 6500);
    EXPECT_FLOAT_EQ(overkilled->getHealthBar()->getChildByTag(FlyModel::kTagHealthFill)->getScaleX(), -500 / 6500.0f);
}

// What one step of a volley fired.
struct Volley {
    // Counted from 0 and worked out from the frame, so silent steps leave gaps in the numbering.
    int step;
    std::vector<float> angles;  // in the order the bullets were made
    std::vector<float> offsets;  // x from the boss
    std::vector<float> damages;
};

// The expected course of one pattern. The delay is in seconds between steps, and steps includes
// the silent ones. checkAngles gets the volleys that fired, so its indexes differ from step
// numbers where a pattern has silent steps.
struct PatternPlan {
    int pattern;
    int steps;
    float delay;
    int bulletsPerVolley;
    float damage;
    int silentEvery;  // every n-th step fires nothing (0: every step fires)
    std::function<void(const std::vector<Volley>&)> checkAngles;
};

void expectAngles(const Volley& volley, const std::vector<float>& angles) {
    // A failed assertion leaves this function, so the loop below cannot index past the shorter
    // list; the calling check carries on with its next volley.
    ASSERT_EQ(volley.angles.size(), angles.size()) << "step " << volley.step;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        EXPECT_NEAR(volley.angles[i], angles[i], 1e-3) << "step " << volley.step << " bullet " << i;
    }
}

// Angles are in degrees, with -90 straight down and 0 to the right. Patterns that draw their aim
// at random are checked for range and spacing, the others for exact angles.
const PatternPlan kPlans[] = {
    {1, 15, 0.2f, 5, 30, 0,
     [](const std::vector<Volley>& volleys) {
         for (const Volley& v : volleys) expectAngles(v, {-120, -105, -90, -75, -60});
     }},
    {2, 7, 0.7f, 3, 70, 0,
     [](const std::vector<Volley>& volleys) {
         for (const Volley& v : volleys) {
             expectAngles(v, {-90, -90, -90});
             EXPECT_EQ(v.offsets, (std::vector<float>{-200, 0, 200})) << "step " << v.step;
         }
     }},
    {3, 25, 0.2f, 1, 50, 0,
     [](const std::vector<Volley>& volleys) {
         std::set<float> seen;
         for (const Volley& v : volleys) {
             // Turns the angle back into the drawn number: -120 gives 0, -85 gives 7 and -60 gives
             // 12. A fraction would mean an aim off the grid of 5 degrees.
             const float r = (v.angles.front() + 120) / 5;
             EXPECT_EQ(r, std::round(r)) << "step " << v.step;
             EXPECT_GE(r, 0);
             EXPECT_LE(r, 12);
             seen.insert(v.angles.front());
         }
         EXPECT_GT(seen.size(), 3u) << "each step draws its own aim";
     }},
    {4, 30, 0.15f, 1, 50, 0,
     [](const std::vector<Volley>& volleys) {
         // Up by 4 to -50, then down by 4 to -130.
         for (const Volley& v : volleys) {
             // Steps 0 to 9 climb from -86 to -50. Step 10 turns back at -54, and step 29 ends at
             // -54 - 76 = -130.
             const float aim = v.step < 10 ? -86.f + 4 * v.step : -54.f - 4 * (v.step - 10);
             expectAngles(v, {aim});
         }
         EXPECT_NEAR(volleys.back().angles.front(), -130, 1e-3);
     }},
    {5, 25, 0.1f, 1, 100, 5,
     [](const std::vector<Volley>& volleys) {
         // Every fifth of the 25 steps is silent, which leaves five bursts of four volleys. Each
         // burst draws one whole-degree aim and keeps it, so its first volley sets what the next
         // three must show.
         ASSERT_EQ(volleys.size(), 20u);
         for (std::size_t burst = 0; burst < 5; ++burst) {
             const float aim = volleys[burst * 4].angles.front();
             EXPECT_EQ(aim, std::round(aim));
             EXPECT_GE(aim, -120);
             EXPECT_LE(aim, -60);
             for (std::size_t i = 1; i < 4; ++i) expectAngles(volleys[burst * 4 + i], {aim});
         }
     }},
    {6, 8, 0.5f, 1, 180, 0,
     [](const std::vector<Volley>& volleys) {
         for (const Volley& v : volleys) {
             const float aim = v.angles.front();
             EXPECT_TRUE(aim == -110 || aim == -90 || aim == -70) << aim;
         }
     }},
    {7, 50, 0.15f, 6, 30, 9,
     [](const std::vector<Volley>& volleys) {
         // Steps 8, 17, 26, 35 and 44 are silent, which takes 5 from 50. The last fan has just
         // five volleys.
         ASSERT_EQ(volleys.size(), 45u);
         // The first side is random. The second bullet tells it: -86 means a fan to the right, -94
         // one to the left.
         float side = volleys.front().angles[1] > -90 ? 1.f : -1.f;
         for (std::size_t i = 0; i < volleys.size(); ++i) {
             if (i > 0 && i % 8 == 0) side = -side;  // each fan of eight steps turns to the other side
             expectAngles(volleys[i], {-90, -90 + 4 * side, -90 + 8 * side, -90 + 12 * side, -90 + 16 * side,
                                       -90 + 20 * side});
         }
     }},
};

TEST_F(BossModelTest, VolleyPatternsFireTheirBulletsAnglesAndSpacingOverTime) {
    for (const PatternPlan& plan : kPlans) {
        SCOPED_TRACE(testing::Message() << "pattern " << plan.pattern);
        FlyModel* boss = addEnemy(0, 40, true, kStation);
        boss->shootPattern(plan.pattern);

        // Rounded, so that a float product just below a whole number loses no frame: 0.7 s gives
        // 42.
        const int stepFrames = static_cast<int>(std::lround(plan.delay * 60));
        // The extra second catches a pattern that goes on firing after its last step.
        const int frames = plan.steps * stepFrames + 60;
        std::vector<Volley> volleys;
        for (int frame = 1; frame <= frames; ++frame) {
            step(1);
            const auto fresh = freshBullets(kStation.y);
            if (fresh.empty()) continue;
            // Rounding to the nearest step absorbs a frame of drift: with 12 frames a step, frame
            // 1 is step 0, and frames 12 and 13 are both step 1.
            Volley volley{static_cast<int>(std::lround(static_cast<float>(frame) / stepFrames)), {}, {}, {}};
            // The first step fires on the first frame; step k about k x delay later.
            EXPECT_NEAR(frame, std::max(1, volley.step * stepFrames), 1);
            for (BulletModel* bullet : fresh) {
                volley.angles.push_back(angleOf(bullet));
                volley.offsets.push_back(bullet->getPositionX() - kStation.x);
                volley.damages.push_back(bullet->getDamage());
            }
            volleys.push_back(volley);
        }

        std::vector<int> expectedSteps;
        for (int k = 0; k < plan.steps; ++k) {
            // With silentEvery at 5, steps 4, 9, 14 and so on are left out.
            if (plan.silentEvery == 0 || k % plan.silentEvery != plan.silentEvery - 1) expectedSteps.push_back(k);
        }
        std::vector<int> firedSteps;
        for (const Volley& v : volleys) {
            firedSteps.push_back(v.step);
            EXPECT_EQ(v.angles.size(), static_cast<std::size_t>(plan.bulletsPerVolley)) << "step " << v.step;
            for (float damage : v.damages) EXPECT_FLOAT_EQ(damage, plan.damage);
        }
        EXPECT_EQ(firedSteps, expectedSteps);
        plan.checkAngles(volleys);
        EXPECT_EQ(boss->getNumberOfRunningActions(), 1u) << "only the flap is left";

        boss->removeFromParent();
        // Bullets still in flight would mix with those of the next plan, so they are used up
        // before it starts.
        for (BulletModel* bullet : bullets()) bullet->collision();
    }
}

// Which pattern made a volley's first step.
int patternOf(const std::vector<BulletModel*>& volley) {
    // Zero stands for no match. It is never an expected pattern, so an unknown volley fails the
    // comparison of the sets.
    if (volley.empty()) return 0;
    const float damage = volley.front()->getDamage();
    if (volley.size() == 5 && damage == 30) return 1;
    if (volley.size() == 3 && damage == 70) return 2;
    // Patterns 3 and 4 both start with one bullet of damage 50. Pattern 4 opens at -86, which
    // pattern 3 cannot draw because its aims are multiples of 5. The rotation is the angle with
    // its sign turned.
    if (volley.size() == 1 && damage == 50) return -volley.front()->getRotation() == -86 ? 4 : 3;
    if (volley.size() == 1 && damage == 100) return 5;
    if (volley.size() == 1 && damage == 180) return 6;
    if (volley.size() == 6 && damage == 30) return 7;
    return 0;
}

TEST_F(BossModelTest, EveryTenLevelsUnlockOneMorePatternUpToSeven) {
    // The highest pattern is 3 plus one for every full ten levels, up to 7: level 39 gives 3 + 3 =
    // 6, and level 100 stays at 7.
    const struct {
        int level;
        int highestPattern;
    } unlocks[] = {{1, 3}, {9, 3}, {10, 4}, {25, 5}, {39, 6}, {40, 7}, {100, 7}};
    for (const auto& unlock : unlocks) {
        SCOPED_TRACE(testing::Message() << "level " << unlock.level);
        FlyModel* boss = addEnemy(0, unlock.level, true, kStation);
        std::set<int> chosen;
        // The choice is random, so it takes many trials to see every allowed pattern. With seven
        // equally likely ones, 80 draws miss a given one about four times in a million.
        for (int trial = 0; trial < 80; ++trial) {
            boss->shootTypeBoss();
            step(1);
            chosen.insert(patternOf(freshBullets(kStation.y)));
            // Ends the pattern after its first volley; otherwise its later steps would fire into
            // the following trials.
            boss->stopAllActions();
            for (BulletModel* bullet : bullets()) bullet->collision();
        }
        std::set<int> expected;
        for (int p = 1; p <= unlock.highestPattern; ++p) expected.insert(p);
        EXPECT_EQ(chosen, expected);
        boss->removeFromParent();
    }
}

TEST_F(BossModelTest, VolleysAddToTheSwayAndFireFromWhereTheBossIs) {
    FlyModel* boss = addEnemy(0, 1, true, {360, 1800});
    boss->moveTypeBoss();
    // At 5 s the boss is at x 260 and turns right. One more second of sway brings it to about 360,
    // which the last check needs to see passed 300.
    stepSeconds(5);
    boss->shootPattern(1);
    for (int frame = 0; frame < 60; ++frame) {
        step(1);
        const auto fresh = freshBullets(boss->getPositionY());
        if (fresh.empty()) continue;
        ASSERT_EQ(fresh.size(), 5u);
        for (BulletModel* bullet : fresh) EXPECT_FLOAT_EQ(bullet->getPositionX(), boss->getPositionX());
    }
    EXPECT_GT(boss->getPositionX(), 300) << "the sway went on during the volley";
}

}  // namespace
}  // namespace gameplaytest
