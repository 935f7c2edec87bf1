// The HUD (the level and score labels, the health bar, the pause button) stays readable in a
// boss fight: it draws after every actor of the play layer, and the score label's pixels are its
// own while the boss flies over it.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "tests/feel/OffscreenCamera.h"
#include "tests/gameplay/PlayScreenFixture.h"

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
        screen->gameLevel = 4;
        screen->wavesLeft = 1;
        clearWave();
        step();
        screen->waitNextLevel = 0;
        step();
        EXPECT_TRUE(wave() && wave()->isBoss());
        return waveFlies().front();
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
    // What is neither HUD nor scenery: the layer's other children that draw.
    std::vector<engine::Node*> actors(const std::set<engine::Node*>& hud) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer()->getChildren()) {
            const bool wall = child->getPhysicsBody() &&
                              child->getPhysicsBody()->getCategoryBitmask() == PlayScreen::kWallCategory;
            const bool scenery = wall || dynamic_cast<InfiniteParallaxNode*>(child) || shows(child, img::kBgGameplay);
            if (!scenery && !hud.count(child)) found.push_back(child);
        }
        return found;
    }
};

TEST_F(HudTest, EveryHudNodeDrawsAfterEveryActorThroughABossFight) {
    startBossFight();
    int framesWithShots = 0, framesWithEffects = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame == 600) plane()->setItem(ItemModel::kTypeLaser);
        if (plane()->getHealth() < 120) plane()->setItem(ItemModel::kTypeHealing);
        step();
        ASSERT_EQ(screen->getState(), PlayScreen::kStatePlaying);

        std::vector<engine::Node*> order;
        collectDrawOrder(layer(), order);
        const std::set<engine::Node*> hud = hudNodes();
        ASSERT_EQ(hud.size(), 6u);
        std::set<engine::Node*> actorNodes;
        for (engine::Node* actor : actors(hud)) {
            std::vector<engine::Node*> subtree;
            collectDrawOrder(actor, subtree);
            actorNodes.insert(subtree.begin(), subtree.end());
        }
        std::size_t lastActor = 0, firstHud = order.size();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (actorNodes.count(order[i])) lastActor = i;
            if (hud.count(order[i]) && firstHud == order.size()) firstHud = i;
        }
        ASSERT_LT(lastActor, firstHud) << "frame " << frame;

        framesWithShots += !bulletsOf(BulletModel::kCategoryFly).empty() && !bulletsOf(BulletModel::kCategoryMain).empty();
        framesWithEffects += !onLayer<engine::ParticleSystem>().empty();
    }
    EXPECT_GT(framesWithShots, 100) << "the fight had both sides' shots in the air";
    EXPECT_GT(framesWithEffects, 10) << "and hit or death effects";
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
