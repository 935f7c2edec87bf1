/*
 * Checks which shapes the contact detector reports as touching, where it puts the contact points
 * and in which order the pairs come. Bodies are placed by hand with a position and a clockwise
 * rotation in degrees, their shapes are added to a detector, and findContacts gives the pairs from
 * which getContactData works out points. A table of hand-calculated layouts covers the geometry,
 * and a large random scene compares the fast search with the brute-force one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/ContactDetector.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

using namespace engine;

namespace {

// A body placed in the world by hand (no node): what the world does for every node each step.
struct Placed {
    // Holds a reference, so the body and the shapes handed to the detector stay alive as long as
    // the Placed does.
    RefPtr<PhysicsBody> body;
    Vec2 position;
    float rotation = 0;
};

// Sets all bits in both masks, so geometry alone decides whether two placed bodies touch. A test
// that wants narrower masks has to set them after this call, as the random scene does.
Placed place(PhysicsBody* body, Vec2 position, float rotation = 0) {
    body->setCategoryBitmask(-1);
    body->setContactTestBitmask(-1);
    return {body, position, rotation};
}

void addAll(ContactDetector& detector, const std::vector<Placed>& bodies) {
    // Starts from an empty detector, so the contacts found are those among the given bodies and no
    // others.
    detector.clear();
    for (const Placed& placed : bodies) {
        for (PhysicsShape* shape : placed.body->getShapes()) detector.addShape(shape, placed.position, placed.rotation);
    }
}

// Whether `point` lies in the placed body (a tiny probe circle must touch it).
bool bodyContains(const Placed& placed, Vec2 point) {
    // The radius gives 0.01 units of slack, so a contact point lying exactly on an outline still
    // counts as inside after rounding.
    RefPtr<PhysicsBody> probe = PhysicsBody::createCircle(0.01f);
    // A detector of its own leaves the caller's shapes and its reference to the found contacts
    // undisturbed.
    ContactDetector detector;
    addAll(detector, {placed, place(probe.get(), point)});
    return !detector.findContacts().empty();
}

class ContactDetectorTest : public ::testing::Test {
protected:
    // No frame loop runs in these tests, so the pool is emptied here to keep autoreleased objects
    // from piling up from one test to the next.
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

// One row of the table: two bodies, where each is placed, and whether they touch. The bodies come
// from functions, so each row builds fresh ones when its turn comes and A is always created before
// B.
struct OverlapCase {
    std::string name;
    std::function<PhysicsBody*()> makeA;
    Vec2 positionA;
    float rotationA;
    std::function<PhysicsBody*()> makeB;
    Vec2 positionB;
    float rotationB;
    bool touching;
};

// The offset moves the shape within its body, so it turns around the body's origin when the body
// is rotated.
PhysicsBody* box(float w, float h, Vec2 offset = {}) { return PhysicsBody::createBox({w, h}, {}, offset); }
PhysicsBody* circle(float r) { return PhysicsBody::createCircle(r); }
// The border lies half on each side of the outline: with size 100 and border 10 the right edge
// covers x from 45 to 55. The inside is empty, so a circle of radius 30 at (5, 5) reaches only 35
// and touches nothing.
PhysicsBody* edgeBox(float w, float h, float border) { return PhysicsBody::createEdgeBox({w, h}, {}, border); }

TEST_F(ContactDetectorTest, OverlapTableIsExactAndPointsLieInBothShapes) {
    // Limits are worked out by hand, with values close to either side. A 10 x 10 box turned by 45
    // reaches 7.07 along x, so it meets a box whose left side is at 6.5 (centre 11.5) but not one
    // at 7.5. A circle of radius 1 at (5.6, 5.6) is 0.85 from the corner (5, 5) and touches; at
    // (5.8, 5.8) it is 1.13 away. Shapes that just share an edge count as touching.
    const std::vector<OverlapCase> cases = {
        {"boxes overlapping", [] { return box(10, 10); }, {0, 0}, 0, [] { return box(10, 10); }, {9, 0}, 0, true},
        {"boxes apart", [] { return box(10, 10); }, {0, 0}, 0, [] { return box(10, 10); }, {11, 0}, 0, false},
        {"boxes sharing an edge", [] { return box(10, 10); }, {0, 0}, 0, [] { return box(10, 10); }, {10, 0}, 0, true},
        {"diamond corner into box", [] { return box(10, 10); }, {0, 0}, 45, [] { return box(10, 10); }, {11.5f, 0}, 0,
         true},
        {"diamond corner short of box", [] { return box(10, 10); }, {0, 0}, 45, [] { return box(10, 10); },
         {12.5f, 0}, 0, false},
        // Bounding boxes overlap, the turned boxes do not.
        {"diamonds side by side", [] { return box(10, 10); }, {0, 0}, 45, [] { return box(10, 10); }, {9, 9}, 45,
         false},
        // Apart along the second box's axes only, then along the first's only.
        {"box beside diamond's side", [] { return box(10, 10); }, {0, 0}, 0, [] { return box(10, 10); }, {9.5f, 9.5f},
         45, false},
        {"diamond's side beside box", [] { return box(10, 10); }, {0, 0}, 45, [] { return box(10, 10); },
         {9.5f, 9.5f}, 0, false},
        {"boxes sharing a top edge", [] { return box(10, 10); }, {0, 0}, 0, [] { return box(6, 4); }, {3, 7}, 0,
         true},
        {"crossed bars", [] { return box(4, 40); }, {0, 0}, 0, [] { return box(4, 40); }, {0, 0}, 90, true},
        // A bar turned clockwise by 90 lies along x: unturned it would reach the box above it.
        {"turned bar under box", [] { return box(4, 40); }, {0, 0}, 90, [] { return box(10, 10); }, {0, 7.5f}, 0,
         false},
        {"turned bar into box", [] { return box(4, 40); }, {0, 0}, 90, [] { return box(10, 10); }, {0, 6}, 0, true},
        {"bullet at 30 degrees tip in", [] { return box(4, 40); }, {0, 0}, 30, [] { return circle(2); },
         {10.5f, 17.3f}, 0, true},
        {"bullet at 30 degrees beside tip", [] { return box(4, 40); }, {0, 0}, 30, [] { return circle(2); },
         {0, 17.3f}, 0, false},
        // The offset turns with the body: clockwise 90 takes (20, 0) to (0, -20).
        {"turned offset found", [] { return box(10, 10, {20, 0}); }, {0, 0}, 90, [] { return circle(2); }, {0, -20},
         0, true},
        {"turned offset not where unturned", [] { return box(10, 10, {20, 0}); }, {0, 0}, 90,
         [] { return circle(2); }, {20, 0}, 0, false},
        {"circles overlapping", [] { return circle(5); }, {0, 0}, 0, [] { return circle(5); }, {9.9f, 0}, 0, true},
        {"circles apart", [] { return circle(5); }, {0, 0}, 0, [] { return circle(5); }, {10.1f, 0}, 0, false},
        {"small circle inside big", [] { return circle(10); }, {0, 0}, 0, [] { return circle(2); }, {1, 0}, 0, true},
        {"circle at box corner", [] { return box(10, 10); }, {0, 0}, 0, [] { return circle(1); }, {5.6f, 5.6f}, 0,
         true},
        {"circle past box corner", [] { return box(10, 10); }, {0, 0}, 0, [] { return circle(1); }, {5.8f, 5.8f}, 0,
         false},
        {"circle inside turned box", [] { return box(30, 6); }, {0, 0}, 60, [] { return circle(1); }, {0, 0}, 0, true},
        {"circle off turned box", [] { return box(30, 6); }, {0, 0}, 60, [] { return circle(1); }, {12, 0}, 0, false},
        {"circle on turned box's long axis", [] { return box(30, 6); }, {0, 0}, 60, [] { return circle(1); },
         {6.5f, -11.26f}, 0, true},
        {"box inside edge box", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return box(20, 20); }, {0, 0},
         0, false},
        {"circle inside edge box", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return circle(30); },
         {5, 5}, 0, false},
        {"box across right edge", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return box(20, 20); },
         {45, 0}, 0, true},
        {"box past outer side", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return box(20, 20); },
         {66, 0}, 0, false},
        {"circle on top edge", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return circle(5); }, {0, 48},
         0, true},
        {"box enclosing edge box", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return box(200, 200); },
         {0, 0}, 0, true},
        {"circle at outer corner", [] { return edgeBox(100, 100, 10); }, {0, 0}, 0, [] { return circle(1); },
         {55.5f, 55.5f}, 0, true},
        // Turned clockwise by 90 the 100 x 40 edge box stands upright: its long sides are at x = +-20.
        {"turned edge box side", [] { return edgeBox(100, 40, 4); }, {0, 0}, 90, [] { return circle(1); }, {20, 0},
         0, true},
        {"turned edge box unturned side", [] { return edgeBox(100, 40, 4); }, {0, 0}, 90, [] { return circle(1); },
         {50, 0}, 0, false},
        {"edge boxes crossing", [] { return edgeBox(100, 20, 2); }, {0, 0}, 0, [] { return edgeBox(20, 100, 2); },
         {0, 0}, 0, true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Placed a = place(c.makeA(), c.positionA, c.rotationA);
        const Placed b = place(c.makeB(), c.positionB, c.rotationB);
        ContactDetector detector;
        addAll(detector, {a, b});
        const auto& found = detector.findContacts();
        // Two bodies of one shape each can give one contact at most. Failing here ends the whole
        // table, because found[0] below needs an entry.
        ASSERT_EQ(found.size(), c.touching ? 1u : 0u);
        if (!c.touching) continue;
        const PhysicsContactData data = detector.getContactData(found[0]);
        ASSERT_GE(data.count, 1);
        for (int i = 0; i < data.count; ++i) {
            // Being in both bodies is the whole demand on a point; the table doesn't fix which of
            // the possible points the detector picks.
            EXPECT_TRUE(bodyContains(a, data.points[i])) << data.points[i].x << "," << data.points[i].y;
            EXPECT_TRUE(bodyContains(b, data.points[i])) << data.points[i].x << "," << data.points[i].y;
        }
    }
}

TEST_F(ContactDetectorTest, EachTouchingEdgeGivesOnePoint) {
    // A box over the bottom-right corner of the edge box touches its right and its bottom edge.
    const Placed wall = place(edgeBox(100, 100, 10), {0, 0});
    const Placed corner = place(box(20, 20), {50, -50});
    ContactDetector detector;
    addAll(detector, {wall, corner});
    const auto& found = detector.findContacts();
    // Both edges belong to the same pair of shapes, so they share one contact, and its data
    // carries a point for each edge.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(detector.getContactData(found[0]).count, 2);
}

// The boxes cover x from -5 to 5 and from -1 to 9, and the circle from -1 to 5, so all three pairs
// touch. Each body is created in its own statement, which fixes their age.
TEST_F(ContactDetectorTest, PairsAreOrderedByBodyCreationAndShapeAIsTheOlderBody) {
    const Placed older = place(box(10, 10), {0, 0});
    const Placed middle = place(box(10, 10), {4, 0});
    const Placed newer = place(circle(3), {2, 0});
    ContactDetector detector;
    // Added from newest to oldest, so the expected order can't come from the order of adding.
    addAll(detector, {newer, middle, older});
    const auto& found = detector.findContacts();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].shapeA->getBody(), older.body.get());
    EXPECT_EQ(found[0].shapeB->getBody(), middle.body.get());
    EXPECT_EQ(found[1].shapeA->getBody(), older.body.get());
    EXPECT_EQ(found[1].shapeB->getBody(), newer.body.get());
    EXPECT_EQ(found[2].shapeA->getBody(), middle.body.get());
    EXPECT_EQ(found[2].shapeB->getBody(), newer.body.get());
}

TEST_F(ContactDetectorTest, ShapesOfOneBodyNeverTouchEachOther) {
    RefPtr<PhysicsBody> body = PhysicsBody::createBox({10, 10});
    // The circle lies within the box, so only their shared body keeps the two from being reported.
    body->addShape(PhysicsShape::createCircle(5));
    ContactDetector detector;
    addAll(detector, {place(body.get(), {0, 0})});
    EXPECT_TRUE(detector.findContacts().empty());
}

TEST_F(ContactDetectorTest, NonFinitePlacementTouchesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ContactDetector detector;
    // The first box is sound. The other two have a NaN in the position and in the rotation; the
    // last would overlap the first if its rotation were simply ignored.
    addAll(detector, {place(box(10, 10), {0, 0}), place(box(10, 10), {nan, 0}), place(box(10, 10), {1, 1}, nan)});
    const auto& found = detector.findContacts();
    EXPECT_TRUE(found.empty());
    // Shapes with such a placement are not taken in at all, so just the first box is counted.
    EXPECT_EQ(detector.getShapeCount(), 1u);
}

TEST_F(ContactDetectorTest, BroadphaseFindsExactlyWhatTheAllPairsCheckFinds) {
    // A fixed seed gives the same scene on every run, so a failure can be repeated.
    Random random(2024);
    std::vector<Placed> bodies;
    auto coordinate = [&](int high) { return static_cast<float>(random.nextInt(0, high)); };
    for (int i = 0; i < 400; ++i) {
        PhysicsBody* body = nullptr;
        switch (random.nextInt(0, 3)) {
            // The 1 added here and for the circle keeps sizes above zero when the random number is
            // 0.
            case 0: body = box(coordinate(40) + 1, coordinate(40) + 1); break;
            case 1: body = circle(coordinate(20) + 1); break;
            case 2: body = box(4, 30, {coordinate(10), coordinate(10)}); break;
            default: body = edgeBox(coordinate(200) + 20, coordinate(200) + 20, 6); break;
        }
        Placed placed = place(body, {coordinate(720), coordinate(1200)}, coordinate(359));
        // Replaces the full masks from place(). Each category is a single bit, and the test mask
        // is never 0, so some pairs pass the mask rule and others don't.
        placed.body->setCategoryBitmask(1 << random.nextInt(0, 3));
        placed.body->setContactTestBitmask(random.nextInt(1, 15));
        bodies.push_back(placed);
    }
    ContactDetector detector;
    addAll(detector, bodies);
    // Each pair with its points, as found one way or the other.
    auto results = [&detector](const std::vector<ContactCandidate>& found) {
        std::vector<std::pair<ContactKey, std::vector<Vec2>>> pairs;
        for (const ContactCandidate& c : found) {
            const PhysicsContactData data = detector.getContactData(c);
            pairs.emplace_back(c.key, std::vector<Vec2>(data.points, data.points + data.count));
        }
        return pairs;
    };
    const auto found = results(detector.findContacts());
    const auto all = results(detector.findContactsBruteForce());
    // Makes sure that the scene has enough contacts for the comparison to mean something; two
    // empty results would be equal too.
    ASSERT_GT(all.size(), 50u);
    // Vectors compare element by element, so the order of the pairs and of their points has to
    // match as well as the contents.
    EXPECT_EQ(found, all);
}

}  // namespace
