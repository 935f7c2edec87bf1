// The HUD (the level and score labels, the health bar, the pause button) stays readable in a
// boss fight: it draws after every actor of the play layer, and the score label's pixels are its
// own while the boss flies over it. The boss's own bar draws after every actor too, riding on it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/feel/OffscreenCamera.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

// `node` and everything under it in the order a frame draws them: the children below z 0, the
// node, then the other children, each group by z-order and then by arrival.
void collectDrawOrder(engine::Node* node, std::vector<engine::Node*>& order) {
    if (!node->isVisible()) return;
    node->sortAllChildren();
    const std::vector<engine::Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], order);
    order.push_back(node);
    for (; i < children.size(); ++i) collectDrawOrder(children[i], order);
}

bool shows(const engine::Node* node, int imageId) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() == MySprite::getTexttureCacle(imageId);
}

class HudTest : public PlayScreenTest {
protected:
    // The boss wave of level 5, its boss on its own flight.
    FlyModel* startBossFight() {
        startWithWave();
        return toBossFight();
    }

    // The layer's own children that make up the HUD.
    std::set<engine::Node*> hudNodes() const {
        std::set<engine::Node*> hud{screen->lblLevel, screen->lblScore, screen->healthBar};
        for (engine::Node* child : layer()->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child) || shows(child, img::kIcHearth) || shows(child, img::kBgHearth)) {
                hud.insert(child);
            }
        }
        return hud;
    }
    // What is neither scenery nor in `apart`: the layer's other children that draw.
    std::vector<engine::Node*> actors(const std::set<engine::Node*>& apart) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer()->getChildren()) {
            const bool wall = child->getPhysicsBody() &&
                              child->getPhysicsBody()->getCategoryBitmask() == PlayScreen::kWallCategory;
            const bool scenery = wall || dynamic_cast<InfiniteParallaxNode*>(child) || shows(child, img::kBgGameplay);
            if (!scenery && !apart.count(child)) found.push_back(child);
        }
        return found;
    }
    // Every node drawn for the actors, their subtrees included.
    std::set<engine::Node*> actorNodes(const std::set<engine::Node*>& apart) const {
        std::set<engine::Node*> nodes;
        for (engine::Node* actor : actors(apart)) {
            std::vector<engine::Node*> subtree;
            collectDrawOrder(actor, subtree);
            nodes.insert(subtree.begin(), subtree.end());
        }
        return nodes;
    }
    // Whether every node of `late` that draws comes after every node of `early` in `order`.
    static bool drawsAfter(const std::vector<engine::Node*>& order, const std::set<engine::Node*>& early,
                           const std::set<engine::Node*>& late) {
        std::size_t lastEarly = 0, firstLate = order.size();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (early.count(order[i])) lastEarly = i;
            if (late.count(order[i]) && firstLate == order.size()) firstLate = i;
        }
        return firstLate < order.size() && lastEarly < firstLate;
    }
    // A fight with both sides' shots in the air and the effects they make, `check` after each
    // frame; the plane is kept alive and given the laser once.
    void fightTheBoss(int frames, const std::function<void(int frame)>& check) {
        int framesWithShots = 0, framesWithEffects = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == 600) plane()->setItem(ItemModel::kTypeLaser);
            if (plane()->getHealth() < 120) plane()->setItem(ItemModel::kTypeHealing);
            step();
            ASSERT_EQ(screen->getState(), PlayScreen::kStatePlaying);
            check(frame);
            if (testing::Test::HasFatalFailure()) return;
            framesWithShots +=
                !bulletsOf(BulletModel::kCategoryFly).empty() && !bulletsOf(BulletModel::kCategoryMain).empty();
            framesWithEffects += !onLayer<engine::ParticleSystem>().empty();
        }
        EXPECT_GT(framesWithShots, 100) << "the fight had both sides' shots in the air";
        EXPECT_GT(framesWithEffects, 10) << "and hit or death effects";
    }
};

TEST_F(HudTest, EveryHudNodeDrawsAfterEveryActorThroughABossFight) {
    startBossFight();
    fightTheBoss(1500, [this](int frame) {
        std::vector<engine::Node*> order;
        collectDrawOrder(layer(), order);
        const std::set<engine::Node*> hud = hudNodes();
        ASSERT_EQ(hud.size(), 6u);
        ASSERT_TRUE(drawsAfter(order, actorNodes(hud), hud)) << "frame " << frame;
    });
}

TEST_F(HudTest, TheBossBarDrawsAfterEveryActorAndRidesOnTheBossUntilItGoes) {
    const engine::RefPtr<FlyModel> boss(startBossFight());
    const engine::RefPtr<engine::Node> bar(boss->getHealthBar());
    ASSERT_NE(bar, nullptr);
    engine::Node* back = bar->getChildren().front();
    engine::Node* fill = bar->getChildByTag(FlyModel::kTagHealthFill);
    ASSERT_NE(fill, nullptr);
    std::vector<engine::Node*> barOrder;
    collectDrawOrder(bar.get(), barOrder);
    const std::set<engine::Node*> barNodes(barOrder.begin(), barOrder.end());
    ASSERT_EQ(barNodes.size(), 3u) << "the bar's node, its background and its fill";

    std::set<engine::Node*> apart = hudNodes();
    apart.insert(bar.get());
    float lowest = boss->getPositionY(), leftmost = boss->getPositionX(), rightmost = leftmost;
    int framesWithBoss = 0;
    fightTheBoss(1500, [&](int frame) {
        if (boss->getParent() == nullptr) {
            ASSERT_EQ(bar->getParent(), nullptr) << "the bar left with the boss, frame " << frame;
            return;
        }
        ++framesWithBoss;
        std::vector<engine::Node*> order;
        collectDrawOrder(layer(), order);
        ASSERT_TRUE(drawsAfter(order, actorNodes(apart), barNodes)) << "frame " << frame;
        // Where the bar's sprites would be as the boss's children, in the boss's own coordinates.
        const engine::Vec2 backAt = bar->convertToWorldSpace(back->getPosition());
        const engine::Vec2 fillAt = bar->convertToWorldSpace(fill->getPosition());
        ASSERT_TRUE(backAt.fuzzyEquals(boss->convertToWorldSpace({125, 130}), 1e-3f))
            << "frame " << frame << ": background at " << backAt.x << ", " << backAt.y;
        ASSERT_TRUE(fillAt.fuzzyEquals(boss->convertToWorldSpace({135, 130}), 1e-3f))
            << "frame " << frame << ": fill at " << fillAt.x << ", " << fillAt.y;
        lowest = std::min(lowest, boss->getPositionY());
        leftmost = std::min(leftmost, boss->getPositionX());
        rightmost = std::max(rightmost, boss->getPositionX());
    });
    std::printf("boss bar: %d frames with the boss on screen\n", framesWithBoss);
    EXPECT_GT(framesWithBoss, 600);
    EXPECT_LT(lowest, 960) << "the boss came down";
    EXPECT_GT(rightmost - leftmost, 150) << "and swayed";
}

class HudScreenshotTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(camera.ready());
    }
    engine::Image shoot(const char* name) { return camera.shoot(name); }

    feeltest::OffscreenCamera camera{*this};
};

bool near(const engine::Image::Pixel& p, const engine::Color3B& colour, int tolerance) {
    return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
           std::abs(p.b - colour.b) <= tolerance;
}

TEST_F(HudScreenshotTest, TheScoreLabelsPixelsAreTheLabelsAloneWithTheBossOverIt) {
    FlyModel* boss = startBossFight();
    boss->stopAllActions();
    boss->setPosition(180, 1030);  // its body and bar across "Score: 0"
    ASSERT_TRUE(boss->getBoundingBox().containsPoint({60, 1030}));
    const engine::Color3B ink = screen->lblScore->getColor();

    // The label alone: every other node of the layer hidden.
    std::vector<engine::Node*> hidden;
    for (engine::Node* child : layer()->getChildren()) {
        if (child != screen->lblScore && child->isVisible()) hidden.push_back(child);
    }
    for (engine::Node* node : hidden) node->setVisible(false);
    const engine::Image alone = shoot("hud_score_alone");
    for (engine::Node* node : hidden) node->setVisible(true);
    const engine::Image fight = shoot("hud_boss_fight");

    const engine::Rect box = screen->lblScore->getBoundingBox();
    int inked = 0, covered = 0;
    for (int y = static_cast<int>(1200 - box.getMaxY()); y < static_cast<int>(1200 - box.getMinY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            if (!near(alone.pixelAt(x, y), ink, 4)) continue;
            ++inked;
            covered += !near(fight.pixelAt(x, y), ink, 12);
        }
    }
    ASSERT_GT(inked, 200) << "the label's solid strokes";
    EXPECT_EQ(covered, 0) << "of " << inked << " solid label pixels";
}

}  // namespace
}  // namespace playtest
