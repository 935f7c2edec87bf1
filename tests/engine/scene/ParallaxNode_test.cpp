// The parallax node: child world position = parallax world position x ratio + offset, per axis.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// The position is read through the parent, so the node must already have one; a null parent would
// be dereferenced here.
Vec2 worldOf(const Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

class ParallaxNodeTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        layer = Layer::create();
        scene()->addChild(layer);
        parallax = ParallaxNode::create();
        layer->addChild(parallax, -1);
    }

    Layer* layer = nullptr;           // kept alive by the scene
    ParallaxNode* parallax = nullptr;  // kept alive by the layer
};

TEST_F(ParallaxNodeTest, ChildrenFollowTheNodeByTheirRatioPerAxis) {
    Node* rock = Node::create();
    Node* galaxy = Node::create();
    parallax->addChild(rock, -5, {0, 0.1f}, {120, 500});
    parallax->addChild(galaxy, -9, {0.5f, 0.035f}, {300, 1000});
    EXPECT_EQ(worldOf(rock), Vec2(120, 500));
    EXPECT_EQ(rock->getLocalZOrder(), -5);

    // The play screen lowers the node by 5 every frame: after 200 frames it is at -1000.
    parallax->setPosition(0, -1000);
    // No draw has happened yet, so setPosition itself placed the children. Rock: y = -1000 x 0.1 +
    // 500 = 400, while its x ratio of 0 keeps x at 120. Galaxy: y = -1000 x 0.035 + 1000 = 965.
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({120, 400}, 1e-3f));
    EXPECT_TRUE(worldOf(galaxy).fuzzyEquals({300, 965}, 1e-3f));
    parallax->setPosition(200, -1000);
    // Of the two, just galaxy moves sideways: x = 200 x 0.5 + 300 = 400.
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({120, 400}, 1e-3f));
    EXPECT_TRUE(worldOf(galaxy).fuzzyEquals({400, 965}, 1e-3f));
}

TEST_F(ParallaxNodeTest, MovesOfAnAncestorCountFromTheNextDraw) {
    // A screen layer sliding in from x = 720 does not carry a child whose x ratio is 0.
    Node* rock = Node::create();
    parallax->addChild(rock, 0, {0, 0.1f}, {100, 100});
    layer->setPosition(720, 0);
    NullRenderer renderer;
    // The layer moved, not the parallax node, so its setPosition did not run; the visit is what
    // puts the child back at world x 100.
    scene()->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({100, 100}, 1e-3f));
    layer->setPosition(0, 0);
    // A direct call does the same placement without a draw.
    parallax->updateParallaxPositions();
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({100, 100}, 1e-3f));
}

TEST_F(ParallaxNodeTest, ANewOffsetTakesEffectAtTheNextPlacement) {
    Node* rock = Node::create();
    parallax->addChild(rock, 0, {0, 0.1f}, {100, 100});
    parallax->setPosition(0, -200);
    parallax->getParallaxChildren().front()->setOffset({50, 1300});
    // setOffset changes the record but does not move the child, so this call is needed: y = -200 x
    // 0.1 + 1300 = 1280.
    parallax->updateParallaxPositions();
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({50, 1280}, 1e-3f));
}

TEST_F(ParallaxNodeTest, RecordsAreKeptInOrderAndDroppedWithTheirChild) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parallax->addChild(a, 0, {0, 1}, {});
    parallax->addChild(b, 0, {0, 1}, {});
    parallax->addChild(c, 0, {0, 1}, {});
    // The child leaves through its own method rather than the parallax node's, and its record has
    // to go all the same.
    b->removeFromParent();
    const auto& records = parallax->getParallaxChildren();
    // Fatal on a mismatch, because the next lines index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getChild(), a);
    EXPECT_EQ(records[1]->getChild(), c);
    parallax->removeAllChildren();
    EXPECT_TRUE(parallax->getParallaxChildren().empty());
    parallax->setPosition(0, -10);  // no record may point at a released child
}

TEST_F(ParallaxNodeTest, AChildThatAlreadyHasAParentGetsNoRecord) {
    Node* taken = Node::create();
    layer->addChild(taken);
    // The call is refused as a whole: no record is made and the child stays with the layer.
    parallax->addChild(taken, 0, {1, 1}, {});
    EXPECT_TRUE(parallax->getParallaxChildren().empty());
    EXPECT_EQ(taken->getParent(), layer);
}

// A subclass that keeps its own record type, as the game's endless background does.
class TaggedRecord : public ParallaxChild {
public:
    TaggedRecord(const Vec2& ratio, const Vec2& offset, Node* child) : ParallaxChild(ratio, offset, child) {}
    int wraps = 0;
};

class WrappingParallax : public ParallaxNode {
public:
    static WrappingParallax* create() {
        return handOut(new (std::nothrow) WrappingParallax(), &WrappingParallax::init);
    }

    // Lifts every child whose world y fell below 0 by 1000, through the protected records.
    void wrap() {
        for (const auto& record : _parallaxChildren) {
            // Reads the child's place as of the last placement. A child at exactly 0 is left
            // alone.
            if (worldOf(record->getChild()).y >= 0) continue;
            record->setOffset(record->getOffset() + Vec2(0, 1000));
            // static_cast checks nothing at run time; it holds because makeParallaxChild below
            // builds a TaggedRecord.
            ++static_cast<TaggedRecord&>(*record).wraps;
        }
        // New offsets move nothing by themselves, so one pass after the loop applies them
        // together.
        updateParallaxPositions();
    }

    // at() throws for an index past the last record.
    int wrapsOf(std::size_t index) const { return static_cast<const TaggedRecord&>(*_parallaxChildren.at(index)).wraps; }

protected:
    // Decides the type of this node's records, which the casts in wrap and wrapsOf rely on. The
    // unique_ptr passes ownership to the caller.
    std::unique_ptr<ParallaxChild> makeParallaxChild(const Vec2& ratio, const Vec2& offset, Node* child) override {
        return std::make_unique<TaggedRecord>(ratio, offset, child);
    }
};

TEST_F(ParallaxNodeTest, SubclassesKeepTheirOwnRecordsAndRewriteOffsets) {
    auto* wrapping = WrappingParallax::create();
    layer->addChild(wrapping);
    Node* rock = Node::create();
    wrapping->addChild(rock, 0, {0, 0.5f}, {10, 100});
    wrapping->setPosition(0, -300);
    wrapping->wrap();
    EXPECT_EQ(wrapping->wrapsOf(0), 1);
    // Before the wrap y is -300 x 0.5 + 100 = -50, which is below 0, so the offset becomes 1100
    // and y becomes 950.
    EXPECT_TRUE(worldOf(rock).fuzzyEquals({10, 950}, 1e-3f));
}

}  // namespace
