/*
 * Exercises scene graph nodes: drawing order, life cycle, scheduling, transforms, cascading
 * colour, lookup and physics bodies. Recorder nodes append to a log held by the test, and
 * comparing whole logs checks the order of calls as well as their absence. drawScene() visits the
 * tree directly, while step() runs director frames, which advance actions and callbacks and
 * release pooled objects at their end. Created nodes belong to the pool until a parent takes them,
 * so a test that keeps a node outside the tree across a frame has to retain it.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/HandOut.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Records its name when drawn, and may run a hook while drawing.
class DrawRecorder : public Node {
public:
    static DrawRecorder* create(std::vector<std::string>& log, std::string name) {
        return handOut(new (std::nothrow) DrawRecorder(log, std::move(name)));
    }
    void draw(Renderer&, const AffineTransform&) override {
        _log.push_back(_name);
        // Runs in the middle of the scene's visit, which lets a test change the tree while it is
        // being walked.
        if (onDraw) onDraw();
    }
    std::function<void()> onDraw;

private:
    DrawRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<std::string>& _log;
    std::string _name;
};

// Records its life-cycle calls.
class LifeRecorder : public Node {
public:
    static LifeRecorder* create(std::vector<std::string>& log, std::string name) {
        return handOut(new (std::nothrow) LifeRecorder(log, std::move(name)));
    }
    // The base call comes first and reaches the children, so a child logs before its parent. The
    // exit and cleanup overrides keep the same order.
    void onEnter() override {
        Node::onEnter();
        _log.push_back(_name + ".enter");
    }
    void onExit() override {
        Node::onExit();
        _log.push_back(_name + ".exit");
    }
    void cleanup() override {
        Node::cleanup();
        _log.push_back(_name + ".cleanup");
    }

private:
    LifeRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<std::string>& _log;
    std::string _name;
};

// Rotations go through floating-point trigonometry, so results are compared within a thousandth
// rather than exactly.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public testsupport::DirectorTest {
protected:
    std::vector<std::string> drawn;
    NullRenderer renderer;

    std::vector<std::string> drawScene() {
        // The recorders write into this same vector, so clearing it first leaves just the names
        // from this visit.
        drawn.clear();
        scene()->visit(renderer, AffineTransform::identity());
        return drawn;
    }
};

}  // namespace

TEST_F(NodeTest, DrawsByZOrderThenArrivalWithNegativeZBeforeTheParent) {
    auto* parent = DrawRecorder::create(drawn, "parent");
    scene()->addChild(parent);
    auto* a0 = DrawRecorder::create(drawn, "a0");
    // The letter in a name gives the order of arrival and the number its z.
    auto* b1 = DrawRecorder::create(drawn, "b-1");
    parent->addChild(a0, 0);
    parent->addChild(b1, -1);
    parent->addChild(DrawRecorder::create(drawn, "c0"), 0);
    parent->addChild(DrawRecorder::create(drawn, "d2"), 2);
    parent->addChild(DrawRecorder::create(drawn, "e-1"), -1);
    parent->addChild(DrawRecorder::create(drawn, "f0"), 0);
    // The two children at z -1 come before the parent, then those at z 0 in order of arrival, then
    // z 2.
    EXPECT_EQ(drawScene(), (std::vector<std::string>{"b-1", "e-1", "parent", "a0", "c0", "f0", "d2"}));

    // Setting the same z keeps a node in place; a new z puts it last among its new peers.
    b1->setLocalZOrder(-1);
    a0->setLocalZOrder(2);
    EXPECT_EQ(drawScene(), (std::vector<std::string>{"b-1", "e-1", "parent", "c0", "f0", "d2", "a0"}));
}

TEST_F(NodeTest, InvisibleNodesAreSkippedWithTheirChildren) {
    auto* parent = DrawRecorder::create(drawn, "parent");
    // The child's own visible flag stays set; it is skipped solely because its parent is hidden.
    parent->addChild(DrawRecorder::create(drawn, "child"));
    auto* shown = DrawRecorder::create(drawn, "shown");
    scene()->addChild(parent);
    scene()->addChild(shown);
    parent->setVisible(false);
    EXPECT_EQ(drawScene(), (std::vector<std::string>{"shown"}));
}

TEST_F(NodeTest, ChildrenMayChangeWhileTheyAreDrawn) {
    auto* first = DrawRecorder::create(drawn, "first");
    auto* second = DrawRecorder::create(drawn, "second");
    auto* third = DrawRecorder::create(drawn, "third");
    scene()->addChild(first);
    scene()->addChild(second);
    scene()->addChild(third);
    // The first one removes the second (its last owner) and adds a fourth while being drawn.
    first->onDraw = [&] {
        second->removeFromParent();
        scene()->addChild(DrawRecorder::create(drawn, "fourth"));
        // Clears itself so that the second drawScene() does not repeat the removal and the
        // addition.
        first->onDraw = nullptr;
    };
    // A sibling removed before its turn is not drawn, and one added during the walk waits for the
    // next visit.
    EXPECT_EQ(drawScene(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(drawScene(), (std::vector<std::string>{"first", "third", "fourth"}));
}

TEST_F(NodeTest, EnterExitAndCleanupReachTheWholeSubtree) {
    std::vector<std::string> events;
    auto* parent = LifeRecorder::create(events, "parent");
    parent->addChild(LifeRecorder::create(events, "child"));
    scene()->addChild(parent);
    EXPECT_EQ(events, (std::vector<std::string>{"child.enter", "parent.enter"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    events.clear();
    // The removals below drop the scene's reference, and the node is used across several frames
    // afterwards.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    // The whole subtree exits before any of it is cleaned up.
    EXPECT_EQ(events, (std::vector<std::string>{"child.exit", "parent.exit", "child.cleanup", "parent.cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);

    // Without cleanup, scheduled callbacks survive a removal and run again once re-added.
    int calls = 0;
    // Scheduled while the node is out of the scene. An interval of 0 means once per frame, so the
    // single step after adding it gives one call.
    parent->schedule([&](float) { ++calls; }, 0, "tick");
    scene()->addChild(parent);
    step();
    events.clear();
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(events, (std::vector<std::string>{"child.exit", "parent.exit"}));
    // Out of the scene the callback is kept but does not run, so the count stays at 1.
    step();
    EXPECT_EQ(calls, 1);
    scene()->addChild(parent);
    step();
    EXPECT_EQ(calls, 2);
    // Leaving the scene writes to `events`, a local of this test; left to the fixture's tear-down,
    // the recorders would write to a destroyed vector.
    parent->removeFromParent();  // while `events` is alive
    parent->release();
}

TEST_F(NodeTest, CleanupStopsActionsAndCallbacks) {
    auto* node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "tick");
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    // Keeps the node alive after its removal, so it can be queried and added again.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    // Adding the node again does not bring back what cleanup dropped: no calls are counted and the
    // node does not move.
    scene()->addChild(node);
    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    node->release();
}

TEST_F(NodeTest, ActionsAndCallbacksWaitUntilTheNodeRunsAndWhilePaused) {
    auto* node = Node::create();
    node->retain();  // kept through the frames before it joins the scene
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "tick");
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    step(2);  // not in the scene yet
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    scene()->addChild(node);
    // The scene holds its own reference from here on.
    node->release();
    // Six frames of 1/60 s cover a tenth of the one-second move, 60 * 0.1 = 6 points, and give six
    // calls.
    step(6);
    EXPECT_EQ(calls, 6);
    EXPECT_NEAR(node->getPositionX(), 6, 1e-3);

    node->pause();
    // Adds 100 so that its single run stands out from the per-frame calls: 6 + 100 + 6 = 112 after
    // resuming.
    node->scheduleOnce([&](float) { calls += 100; }, 0, "once");  // added while paused: waits too
    step(6);
    EXPECT_EQ(calls, 6);
    EXPECT_NEAR(node->getPositionX(), 6, 1e-3);

    node->resume();
    step(6);
    EXPECT_EQ(calls, 112);
    EXPECT_NEAR(node->getPositionX(), 12, 1e-3);
}

TEST_F(NodeTest, PausedNodesHearNoTouches) {
    auto* node = Node::create();
    scene()->addChild(node);
    int began = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++began, true; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    tap({10, 10});
    node->pause();
    tap({10, 10});
    node->resume();
    tap({10, 10});
    // The first and third taps; the one made while paused is not heard.
    EXPECT_EQ(began, 2);
}

// `world` is where `local` has to land under a parent placed at (100, 200). In "scaled_per_axis",
// (40, 20) is (20, 10) from the anchor, scales by 2 and 3 to (40, 30), and ends at (140, 230).
struct TransformCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float rotation, scaleX, scaleY;
    bool ignoreAnchor;
    Vec2 local, world;
};

class NodeTransformTest : public testsupport::DirectorTest, public testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, MapsBetweenNodeAndWorldSpace) {
    const TransformCase& c = GetParam();
    auto* parent = Node::create();
    // The offset makes every case go through the parent's transform as well as the node's own.
    parent->setPosition(100, 200);
    auto* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setRotation(c.rotation);
    node->setScale(c.scaleX, c.scaleY);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    parent->addChild(node);
    scene()->addChild(parent);

    expectNear(node->convertToWorldSpace(c.local), c.world);
    // The opposite direction, which checks the inverse transform with the same pair of points.
    expectNear(node->convertToNodeSpace(c.world), c.local);
    // The AR variants measure from the anchor instead of the node's origin. An anchor of 0.5 on a
    // 40 x 20 node is (20, 10) in points, so local (40, 20) becomes (20, 10).
    const Vec2 anchorInPoints = node->getAnchorPointInPoints();
    expectNear(node->convertToWorldSpaceAR(c.local - anchorInPoints), c.world);
    expectNear(node->convertToNodeSpaceAR(c.world), c.local - anchorInPoints);
}

// Case names become part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    testing::Values(
        // The anchor sits on the position.
        TransformCase{"anchor_centre", {10, 20}, {0.5f, 0.5f}, {40, 20}, 0, 1, 1, false, {20, 10}, {110, 220}},
        TransformCase{"anchor_origin", {10, 20}, {0, 0}, {40, 20}, 0, 1, 1, false, {0, 0}, {110, 220}},
        // Clockwise: the node's +x axis turns towards world -y.
        TransformCase{"rotated_90_clockwise", {0, 0}, {0, 0}, {40, 20}, 90, 1, 1, false, {10, 0}, {100, 190}},
        TransformCase{"rotated_about_anchor", {0, 0}, {0.5f, 0.5f}, {40, 20}, 180, 1, 1, false, {40, 20}, {80, 190}},
        TransformCase{"scaled_per_axis", {0, 0}, {0.5f, 0.5f}, {40, 20}, 0, 2, 3, false, {40, 20}, {140, 230}},
        // The origin, not the anchor, sits on the position.
        TransformCase{"ignore_anchor", {10, 20}, {0.5f, 0.5f}, {40, 20}, 0, 1, 1, true, {0, 0}, {110, 220}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
    auto* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    // The centre anchor sits on (100, 100), so the box starts half the size lower: 100 - 20 = 80
    // and 100 - 10 = 90.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 90, 40, 20));
    // A quarter turn about the centre swaps the sides, giving 20 x 40 with its origin at (90, 80).
    node->setRotation(90);
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.origin.y, 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    auto* child = Node::create();
    node->addChild(child);
    child->setRotation(30);
    // World rotation adds up along the parents: 90 + 30.
    EXPECT_FLOAT_EQ(child->getWorldRotation(), 120);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // Cascading is off by default, so the child shows its own 128 unaffected by the parent's.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor({255, 0, 128});
    parent->setCascadeColorEnabled(true);
    child->setColor({128, 255, 255});
    // Each channel is multiplied the same way: 255 with 128 gives 128, 0 with 255 gives 0, and 128
    // with 255 gives 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 0, 128}));

    // A child added later inherits; a removed one shows its own values again.
    auto* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->removeChild(late);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Cascading changes the displayed value only; the opacity set on the child is kept, so it can
    // be shown again.
    EXPECT_EQ(child->getOpacity(), 128);
}

// Adds a sibling while its parent's cascade walks the children list.
class SiblingAdder : public Node {
public:
    static SiblingAdder* create() { return handOut(new (std::nothrow) SiblingAdder()); }
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override {
        Node::updateDisplayedOpacity(parentOpacity);
        // The parent is null while the node is not yet attached, and then there is no list to add
        // to.
        if (getParent()) getParent()->addChild(Node::create());
    }
};

#ifndef NDEBUG
// Built for debug only, since the check that ends the process is not there in a release build. The
// death check runs in a child process, so this one carries on.
TEST_F(NodeTest, ChangingTheChildrenDuringACascadeStopsADebugBuild) {
    auto* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(SiblingAdder::create());
    EXPECT_DEATH(parent->setOpacity(100), "children list changed while a loop walked it");
}
#endif

TEST_F(NodeTest, TagsNamesAndParents) {
    auto* parent = Node::create();
    auto* tagged = Node::create();
    auto* named = Node::create();
    parent->addChild(tagged, 3, 42);
    parent->addChild(named, 1, "hero");
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByName("hero"), named);
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);

    // A node with a parent cannot be added elsewhere.
    auto* other = Node::create();
    // The second parent refuses the node, which stays where it was, so its child count remains
    // zero.
    other->addChild(tagged);
    EXPECT_EQ(tagged->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);

    scene()->addChild(parent);
    // The scene is found by going up through the parents, here from a grandchild.
    EXPECT_EQ(tagged->getScene(), scene());
    EXPECT_EQ(other->getScene(), nullptr);
    parent->removeChildByTag(42);
    parent->removeChildByName("hero");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, CountsNodesConstructedButNotMovesOrRemovals) {
    // The counter runs on across tests, so only the difference from this start value means
    // anything.
    const std::uint64_t before = Node::getNodesConstructed();
    auto* parent = Node::create();
    auto* child = LifeRecorder::create(drawn, "child");
    EXPECT_EQ(Node::getNodesConstructed(), before + 2);
    parent->addChild(child);
    scene()->addChild(parent);
    child->setLocalZOrder(5);
    parent->removeChild(child);
    // The removed child has no owner left but the pool, so it is destroyed at the end of this
    // frame; the count does not go down for it.
    step();
    EXPECT_EQ(Node::getNodesConstructed(), before + 2);
}

TEST_F(NodeTest, PhysicsBodyFollowsItsNode) {
    auto* body = PhysicsBody::createBox({10, 10});
    auto* first = Node::create();
    auto* second = Node::create();
    first->setPhysicsBody(body);
    EXPECT_EQ(body->getNode(), first);
    // Moving the body to another node detaches it from the first.
    second->setPhysicsBody(body);
    EXPECT_EQ(body->getNode(), second);
    EXPECT_EQ(first->getPhysicsBody(), nullptr);

    // Lets the body outlive its node, so that its link back to the node can be read afterwards.
    body->retain();
    scene()->addChild(second);
    second->removeFromParent();
    step();  // the node's last reference goes at the frame's end
    // The dying node clears the body's pointer to it, so a body kept elsewhere is not left with a
    // dangling one.
    EXPECT_EQ(body->getNode(), nullptr);
    body->release();
}
