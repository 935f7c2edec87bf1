#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "gameplay/PointObject.h"
#include "support/GameHarness.h"

namespace {

constexpr std::uint64_t kSeed = 77;
constexpr float kVisibleHeight = 1200;

class InfiniteParallaxNodeTest : public testsupport::DirectorTest {
protected:
    InfiniteParallaxNodeTest() {
        engine::setRandomSeed(kSeed);
        node = InfiniteParallaxNode::create();
        scene()->addChild(node, -1);
    }

    // A child of `height` design units (unscaled), anchored at its lower-left corner.
    engine::Sprite* addChild(int tag, const engine::Vec2& ratio, const engine::Vec2& offset, float height,
                             float scale = 1) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setTextureRect({0, 0, 40, height});
        sprite->setScale(scale);
        sprite->setAnchorPoint({0, 0});
        sprite->setTag(tag);
        node->addChild(sprite, -2, ratio, offset);
        return sprite;
    }

    const engine::ParallaxChild& recordOf(const engine::Node* child) const {
        for (const auto& record : node->getParallaxChildren()) {
            if (record->getChild() == child) return *record;
        }
        ADD_FAILURE() << "no record";
        return *node->getParallaxChildren().front();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) node->update();
    }

    InfiniteParallaxNode* node = nullptr;
};

TEST_F(InfiniteParallaxNodeTest, RecordsArePointObjectsInInsertionOrder) {
    engine::Sprite* first = addChild(1, {0, 0.035f}, {300, 1000}, 100);
    engine::Sprite* second = addChild(4, {0, 0.1f}, {10, 20}, 100);
    ASSERT_EQ(node->getParallaxChildren().size(), 2u);
    EXPECT_NE(dynamic_cast<const PointObject*>(node->getParallaxChildren()[0].get()), nullptr);
    EXPECT_EQ(node->getParallaxChildren()[0]->getChild(), first);
    EXPECT_EQ(node->getParallaxChildren()[1]->getChild(), second);
    EXPECT_FLOAT_EQ(first->getPositionX(), 300);
    EXPECT_FLOAT_EQ(first->getPositionY(), 1000);
}

TEST_F(InfiniteParallaxNodeTest, NodeFallsFiveAFrameAndChildrenByTheirRatio) {
    engine::Sprite* rock = addChild(5, {0, 0.1f}, {100, 500}, 50);
    engine::Sprite* galaxy = addChild(2, {0, 0.04f}, {300, 900}, 50);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionY(), -5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(199);
    EXPECT_FLOAT_EQ(node->getPositionY(), -1000);
    const engine::Vec2 rockWorld = node->convertToWorldSpace(rock->getPosition());
    EXPECT_NEAR(rockWorld.y, 400, 1e-3f) << "a rock falls 0.5 a frame";
    EXPECT_NEAR(rockWorld.x, 100, 1e-3f) << "ratio x 0: no sideways move";
    EXPECT_NEAR(node->convertToWorldSpace(galaxy->getPosition()).y, 860, 1e-3f);
}

TEST_F(InfiniteParallaxNodeTest, NothingMovesWithoutUpdate) {
    engine::Sprite* rock = addChild(5, {0, 0.1f}, {100, 500}, 50);
    step(120);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    EXPECT_FLOAT_EQ(rock->getPositionY(), 500);
}

// The wrap rule: once world y + drawn height (content height x scale) < -10, the offset rises by the
// visible height plus that height; rocks (tags 4..15) also take a random x in 0..680, galaxies (1..3) keep theirs.
struct WrapCase {
    const char* name;
    int tag;
    float ratioY;
    engine::Vec2 offset;
    float height;  // unscaled
    float scale;
    int lastFrameOnScreen;  // the wrap happens on the frame after this one
    bool newX;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class WrapRuleTest : public InfiniteParallaxNodeTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapRuleTest, ChildComesBackAboveTheTopEdge) {
    const WrapCase& c = GetParam();
    engine::Sprite* child = addChild(c.tag, {0, c.ratioY}, c.offset, c.height, c.scale);

    frames(c.lastFrameOnScreen);
    EXPECT_EQ(recordOf(child).getOffset(), c.offset) << "still within the margin";

    frames(1);
    const engine::Vec2 lifted = recordOf(child).getOffset();
    EXPECT_FLOAT_EQ(lifted.y, c.offset.y + kVisibleHeight + c.height * c.scale);
    engine::Random replay(kSeed);
    if (c.newX) {
        EXPECT_FLOAT_EQ(lifted.x, static_cast<float>(replay.nextInt(0, 680)));
    } else {
        EXPECT_FLOAT_EQ(lifted.x, c.offset.x);
    }
    EXPECT_EQ(engine::randomInt(0, 1 << 30), replay.nextInt(0, 1 << 30)) << "one draw per wrapped rock, none else";

    // Placed at once: its lower edge is just below the top of the screen.
    const float worldY = node->convertToWorldSpace(child->getPosition()).y;
    EXPECT_NEAR(worldY, node->getPositionY() * c.ratioY + lifted.y, 1e-3f);
    EXPECT_GT(worldY, kVisibleHeight - 11);
    EXPECT_LT(worldY, kVisibleHeight - 10);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WrapRuleTest,
    testing::Values(
        // After 180 frames -90 + 80.25 is not below -10 yet; after 181, -90.5 + 80.25 is.
        WrapCase{"Rock", 4, 0.1f, {100, 0}, 80.25f, 1.0f, 180, true},
        WrapCase{"LastRockTag", 15, 0.1f, {600, 0}, 80.25f, 1.0f, 180, true},
        // Drawn at 1.8 it is 144.45 high: at frame 180 its top is still 54 units up the screen, and
        // it leaves only when -0.5 n + 144.45 < -10.
        WrapCase{"ScaledRock", 7, 0.1f, {100, 0}, 80.25f, 1.8f, 308, true},
        // The second galaxy starts at (-200, -200), partly off screen, falling 0.2 a frame; drawn
        // at 1.3 it is 325.65 high.
        WrapCase{"Galaxy", 2, 0.04f, {-200, -200}, 250.5f, 1.3f, 678, false},
        WrapCase{"GalaxyTag3", 3, 0.03f, {400, 0}, 40.05f, 1.0f, 333, false}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST_F(InfiniteParallaxNodeTest, EveryPassLiftsTheOffsetAgain) {
    engine::Sprite* galaxy = addChild(1, {0, 0.1f}, {50, 0}, 90.25f);  // out when -0.5 n + 90.25 < -10
    frames(201);
    EXPECT_FLOAT_EQ(recordOf(galaxy).getOffset().y, 1290.25f);
    // Back at the top it is out again when 1290.25 - 0.5 n + 90.25 < -10, on frame 2782.
    frames(2580);
    EXPECT_FLOAT_EQ(recordOf(galaxy).getOffset().y, 1290.25f);
    frames(1);
    EXPECT_FLOAT_EQ(recordOf(galaxy).getOffset().y, 2580.5f);
    EXPECT_FLOAT_EQ(recordOf(galaxy).getOffset().x, 50);
}

TEST_F(InfiniteParallaxNodeTest, RocksDrawTheirXInDrawingOrder) {
    // Both leave on the same frame; the one drawn first (lower z) takes the first draw.
    engine::Sprite* front = engine::Sprite::create();
    front->setTextureRect({0, 0, 40, 80.25f});
    front->setAnchorPoint({0, 0});
    front->setTag(4);
    node->addChild(front, -2, {0, 0.1f}, {10, 0});
    engine::Sprite* back = engine::Sprite::create();
    back->setTextureRect({0, 0, 40, 80.25f});
    back->setAnchorPoint({0, 0});
    back->setTag(5);
    node->addChild(back, -8, {0, 0.1f}, {20, 0});

    frames(181);
    engine::Random replay(kSeed);
    const float firstX = static_cast<float>(replay.nextInt(0, 680));
    const float secondX = static_cast<float>(replay.nextInt(0, 680));
    EXPECT_FLOAT_EQ(recordOf(back).getOffset().x, firstX);
    EXPECT_FLOAT_EQ(recordOf(front).getOffset().x, secondX);
}

}  // namespace
