/*
 * Runs a physics scene step by step and records each contact that begins, to check which bodies
 * report, when, in what order and with what data. The fixture's listener turns every begin into a
 * Report and then calls an optional hook, through which a test can change the scene in the middle
 * of a step. Bodies hang on nodes under one layer, and a pair reports once until its contact ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/physics/ContactDetector.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// What one callback saw. The pointers keep nothing alive, so bodies must still exist when
// reportedCategoryPairs reads their masks; the other tests just compare addresses.
struct Report {
    PhysicsBody* bodyA;
    PhysicsBody* bodyB;
    Node* nodeA;
    Node* nodeB;
    Vec2 point;
};

class PhysicsWorldTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        // The scene must be running first, because world() and the layer's parent both come from
        // it.
        runScene(createSceneWithPhysics());
        // Without gravity the bodies stay where a test puts them, so overlaps change only by the
        // test's own doing.
        world()->setGravity({0, 0});
        layer = Node::create();
        scene()->addChild(layer);
        listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& contact) {
            PhysicsBody* a = contact.getShapeA()->getBody();
            PhysicsBody* b = contact.getShapeB()->getBody();
            // The nodes are noted here because the hook below may detach them.
            reports.push_back({a, b, a->getNode(), b->getNode(), contact.getContactData()->points[0]});
            // Runs after the report is stored, so a hook sees reports.size() == 1 during the first
            // contact.
            if (onContact) onContact(contact);
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    }

    PhysicsWorld* world() const { return scene()->getPhysicsWorld(); }

    // A node at `position` in `parent` carrying `body`, which reports against everything.
    Node* addBody(PhysicsBody* body, Vec2 position, Node* parent = nullptr, float rotation = 0) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setRotation(rotation);
        // A mask of 0 would never report, so it is replaced by all bits. Masks that a test has
        // chosen are kept, but 0 can't be chosen through this helper.
        if (body->getContactTestBitmask() == 0) body->setContactTestBitmask(-1);
        // Position, rotation and body are set before the node joins the scene, so the world meets
        // the body in its final place.
        node->setPhysicsBody(body);
        (parent ? parent : layer)->addChild(node);
        return node;
    }

    std::set<std::pair<int, int>> reportedCategoryPairs() const {
        std::set<std::pair<int, int>> pairs;
        for (const Report& r : reports) {
            const int a = r.bodyA->getCategoryBitmask(), b = r.bodyB->getCategoryBitmask();
            // The smaller category goes first, so the result doesn't depend on which body was
            // created earlier.
            pairs.insert({std::min(a, b), std::max(a, b)});
        }
        return pairs;
    }

    Node* layer = nullptr;
    EventListenerPhysicsContact* listener = nullptr;
    std::vector<Report> reports;
    std::function<void(PhysicsContact&)> onContact;
};

PhysicsBody* withMasks(PhysicsBody* body, int category, int contactTest, bool dynamic = true) {
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contactTest);
    // Nothing is pushed apart on contact, so overlapping bodies stay overlapped from step to step.
    body->setCollisionBitmask(0);
    body->setDynamic(dynamic);
    return body;
}

// A pair reports when each body's category shares a bit with the other's contact test mask. For 5
// and 22, 5 & 1 = 1 and 22 & 10 = 2, so they report. For 4 and 8, 4 & 55 = 4 but 8 & 50 = 0, so
// they don't. All seven overlap, which leaves the masks to pick ten of the 21 pairs.
TEST_F(PhysicsWorldTest, TheSevenGameKindsReportExactlyTheTenPairs) {
    const PhysicsMaterial none{0, 0, 0};
    // Everything sits on the wall's left edge (x = -70), so every pair overlaps.
    const Vec2 spot{-70, 600};
    addBody(withMasks(PhysicsBody::createBox({60, 80}, none), 1, 30), spot);
    addBody(withMasks(PhysicsBody::createBox({50, 40}, none), 2, 5), spot);
    addBody(withMasks(PhysicsBody::createBox({10, 30}, none), 4, 50), spot, nullptr, -20);
    addBody(withMasks(PhysicsBody::createCircle(70, none), 5, 10, false), spot);
    addBody(withMasks(PhysicsBody::createBox({12, 12}, none), 8, 55), spot, nullptr, 135);
    addBody(withMasks(PhysicsBody::createBox({40, 40}, none), 22, 1, false), spot);
    addBody(withMasks(PhysicsBody::createEdgeBox({860, 1280}, {100, 0, 0}, 30), 50, 12, false), {360, 600});
    step();
    const std::set<std::pair<int, int>> expected = {{1, 2}, {1, 8}, {1, 22}, {2, 4}, {2, 5},
                                                    {5, 8}, {5, 22}, {4, 50}, {8, 50}, {5, 50}};
    EXPECT_EQ(reportedCategoryPairs(), expected);
    EXPECT_EQ(reports.size(), 10u);
    step(3);
    EXPECT_EQ(reports.size(), 10u) << "touching bodies report once per start of overlap";
}

TEST_F(PhysicsWorldTest, WallReportsOnlyWhatReachesItsEdges) {
    // The top edge is centred at y = 600 + 640 = 1240 and 30 thick, so it covers 1225 to 1255. The
    // bar at 1200 ends at 1215, below it; moved to 1230 it reaches 1245 and touches.
    addBody(withMasks(PhysicsBody::createEdgeBox({860, 1280}, {}, 30), 50, 12, false), {360, 600});
    addBody(withMasks(PhysicsBody::createBox({10, 30}), 4, 50), {360, 600});
    Node* leaving = addBody(withMasks(PhysicsBody::createBox({10, 30}), 4, 50), {360, 1200});
    step();
    EXPECT_TRUE(reports.empty()) << "the wall's inside is empty";
    leaving->setPosition(360, 1230);
    step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].nodeB, leaving);
    // The point must lie in the bar, which extends 15 above and below its centre; the 0.01 is for
    // rounding.
    EXPECT_NEAR(reports[0].point.y, 1230, 15.01);
}

// Ways a contact ends; after each the same two bodies touching again report a new begin.
struct EndCase {
    const char* name;
    std::function<void(Node* moving)> end;
    // When false, the contact is ended and restored with no step in between, so the world never
    // sees the bodies apart and must still begin anew.
    bool stepBetween;
    std::function<void(Node* moving)> restore;
};

TEST_F(PhysicsWorldTest, EndingAContactLetsTheNextOverlapReportAgain) {
    Node* keep = nullptr;
    const std::vector<EndCase> cases = {
        {"separation", [](Node* n) { n->setPosition(500, 500); }, true, [](Node* n) { n->setPosition(105, 100); }},
        {"disable for a step", [](Node* n) { n->getPhysicsBody()->setEnabled(false); }, true,
         [](Node* n) { n->getPhysicsBody()->setEnabled(true); }},
        {"disable and enable before the next step", [](Node* n) { n->getPhysicsBody()->setEnabled(false); }, false,
         [](Node* n) { n->getPhysicsBody()->setEnabled(true); }},
        {"node removed for a step",
         [&keep](Node* n) {
             keep = n;
             // Removal drops the parent's reference, so this one keeps the node and its body alive
             // until the layer has taken it back.
             keep->retain();
             n->removeFromParent();
         },
         true,
         [this, &keep](Node*) {
             layer->addChild(keep);
             keep->release();
         }},
    };
    addBody(PhysicsBody::createBox({20, 20}), {100, 100});
    Node* moving = addBody(PhysicsBody::createBox({20, 20}), {105, 100});
    step(2);
    ASSERT_EQ(reports.size(), 1u);
    std::size_t expected = 1;
    // Each case starts with the bodies touching, as the one before left them, so every restore
    // must bring the overlap back.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.end(moving);
        if (c.stepBetween) step();
        c.restore(moving);
        // The second step shows that the renewed contact isn't reported twice.
        step(2);
        EXPECT_EQ(reports.size(), ++expected);
    }
}

TEST_F(PhysicsWorldTest, OnlyEnabledBodiesOnRunningNodesAndPassingMasksReport) {
    // Half the rule holds between these two: 1 & 1 != 0, but 2 & 1 == 0.
    addBody(withMasks(PhysicsBody::createBox({20, 20}), 1, 2), {100, 100});
    addBody(withMasks(PhysicsBody::createBox({20, 20}), 1, 1), {100, 100});
    // These two would pass the rule against the first body.
    PhysicsBody* disabled = PhysicsBody::createBox({20, 20});
    disabled->setEnabled(false);
    addBody(disabled, {100, 100});
    // This node never gets a parent, so it isn't running in the scene even though its position
    // would overlap. Its mask is set by hand because it bypasses addBody.
    Node* offScene = Node::create();
    offScene->setPhysicsBody(PhysicsBody::createBox({20, 20}));
    offScene->getPhysicsBody()->setContactTestBitmask(-1);
    offScene->setPosition(100, 100);
    step();
    EXPECT_TRUE(reports.empty());
}

TEST_F(PhysicsWorldTest, BodiesFollowTheirNodesWorldPositionAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(300, 300);
    parent->setRotation(90);
    parent->setScale(0.5f);
    layer->addChild(parent);
    // A bar 40 long along its node's x; the parent's clockwise quarter turn stands it upright.
    Node* bar = addBody(PhysicsBody::createBox({40, 4}), {50, 20}, parent);
    // The parent halves (50, 20) to (25, 10) and the clockwise turn makes it (10, -25), so the
    // bar's centre is at (310, 275).
    const Vec2 world = parent->convertToWorldSpace(bar->getPosition());
    EXPECT_FLOAT_EQ(bar->getWorldRotation(), 90);
    // An unturned bar would reach 20 along x and hit this circle; upright, it reaches just 2.
    Node* beside = addBody(PhysicsBody::createCircle(1), world + Vec2(19, 0));
    step();
    EXPECT_TRUE(reports.empty());
    // The circle covers 18 to 20 above the centre, so it is hit only if the bar keeps its full
    // half length of 20. The parent's scale moves the body but doesn't shrink it.
    beside->setPosition(world + Vec2(0, 19));
    step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].nodeA, bar);
    EXPECT_EQ(reports[0].nodeB, beside);
    EXPECT_TRUE(reports[0].point.fuzzyEquals(world + Vec2(0, 19), 1.01f));
}

TEST_F(PhysicsWorldTest, ContactGivesShapesBodiesNodesAndAPointInBoth) {
    PhysicsBody* first = PhysicsBody::createBox({40, 40});
    PhysicsBody* second = PhysicsBody::createCircle(10);
    // Added in the other order: shape A still belongs to the body created first.
    Node* secondNode = addBody(second, {225, 200});
    Node* firstNode = addBody(first, {200, 200});
    step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].bodyA, first);
    EXPECT_EQ(reports[0].bodyB, second);
    EXPECT_EQ(reports[0].nodeA, firstNode);
    EXPECT_EQ(reports[0].nodeB, secondNode);
    // The box ends at x = 220 and the circle starts at 215, so the reported point is on the box's
    // right side, within the circle.
    EXPECT_TRUE(reports[0].point.fuzzyEquals({220, 200}, 1e-3f));
}

TEST_F(PhysicsWorldTest, ContactsAreDispatchedInBodyCreationOrder) {
    std::vector<PhysicsBody*> bodies;
    for (int i = 0; i < 5; ++i) bodies.push_back(PhysicsBody::createBox({20, 20}));
    // The nodes are added in reverse, so the order checked below has to come from the creation of
    // the bodies. They are spread over 8 units at a width of 20, so all ten pairs overlap.
    for (int i = 4; i >= 0; --i) addBody(bodies[static_cast<std::size_t>(i)], {300 + 2.0f * i, 300});
    step();
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> order;
    for (const Report& r : reports) order.emplace_back(r.bodyA, r.bodyB);
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> expected;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) expected.emplace_back(bodies[i], bodies[j]);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(PhysicsWorldTest, CallbacksMayRemoveDisableAndCreateBodies) {
    // Bodies 0..4 overlap pairwise: ten contacts in one step, (0,1) first.
    std::vector<Node*> nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(addBody(PhysicsBody::createBox({20, 20}), {400, 400}));
    // Holds node 3 after its removal, so that it can be put back with the same body.
    RefPtr<Node> detached = nodes[3];
    Node* created = nullptr;
    onContact = [&](PhysicsContact& contact) {
        // Acts on the first contact alone; the later one is just recorded.
        if (reports.size() != 1) return;
        // As the game does on a hit: disable, then remove; the node dies once the step is over.
        Node* a = contact.getShapeA()->getBody()->getNode();
        a->getPhysicsBody()->setEnabled(false);
        a->removeFromParent();
        nodes[2]->getPhysicsBody()->setEnabled(false);
        nodes[3]->removeFromParent();
        created = addBody(PhysicsBody::createBox({20, 20}), {400, 400});
    };
    step();
    // Of the nine later pairs only (1,4) is left: 0 and 3 are gone, 2 is disabled.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].nodeA, nodes[1]);
    EXPECT_EQ(reports[1].nodeB, nodes[4]);
    // Back before the next step: its pairs were never delivered, so they begin now, in order with
    // those of the body made during the callback.
    layer->addChild(detached.get());
    step();
    // Now 1, 3, 4 and the new body overlap, which makes six pairs; (1,4) is missing because it has
    // been touching since the first step.
    const std::vector<std::pair<Node*, Node*>> expected = {
        {nodes[1], nodes[3]}, {nodes[1], created}, {nodes[3], nodes[4]}, {nodes[3], created}, {nodes[4], created}};
    ASSERT_EQ(reports.size(), 2 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reports[2 + i].nodeA, expected[i].first) << i;
        EXPECT_EQ(reports[2 + i].nodeB, expected[i].second) << i;
    }
    nodes[2]->getPhysicsBody()->setEnabled(true);
    step();
    // Body 2 touches again with 1, 3, 4 and the new body, hence four more.
    EXPECT_EQ(reports.size(), 2 + expected.size() + 4);
}

TEST_F(PhysicsWorldTest, SpeedZeroStopsSteppingAndContactsBeginOnResume) {
    addBody(PhysicsBody::createBox({20, 20}), {100, 100});
    world()->setSpeed(0);
    addBody(PhysicsBody::createBox({20, 20}), {110, 100});
    // At speed 0 these steps don't look for contacts, so the overlap isn't used up and still
    // counts as new on resume.
    step(3);
    EXPECT_TRUE(reports.empty());
    world()->setSpeed(1);
    step();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(world()->getSpeed(), 1);
}

TEST_F(PhysicsWorldTest, ReturnValueIsIgnoredAndEveryListenerHears) {
    auto* second = EventListenerPhysicsContact::create();
    int heard = 0;
    second->onContactBegin = [&heard](PhysicsContact&) {
        ++heard;
        // Returning false would show up as a missing report in the fixture's listener or as a
        // second begin in the next step if the world heeded it.
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(second, layer);
    addBody(PhysicsBody::createBox({20, 20}), {100, 100});
    addBody(PhysicsBody::createBox({20, 20}), {110, 100});
    step(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
