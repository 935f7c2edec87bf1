#include "desktop/FlightPlanner.h"

#include <gtest/gtest.h>

#include "gameplay/models/ItemModel.h"

namespace {

using desktop::FieldBox;
using desktop::FlightPlanner;
using desktop::PlayField;
using desktop::Threat;
using engine::Vec2;

constexpr Vec2 kPlaneHalf{40, 45};

// The plane at `at` with full health and nothing else on the screen.
PlayField fieldWithPlaneAt(Vec2 at) {
    PlayField field;
    field.plane = {at, kPlaneHalf};
    field.health = 200;
    return field;
}

// An enemy shot at `at` flying `velocity` per frame, seen long enough to be noticed.
Threat shot(Vec2 at, Vec2 velocity, int age = 100) {
    return {FieldBox{at, {8, 12}}, velocity, 31, false, age};
}

desktop::Target fly(Vec2 at, Vec2 velocity = {}) { return {FieldBox{at, {30, 16}}, velocity, 30, false}; }

// A pilot that gives up anything to stay unhurt.
FlightPlanner carefulPlanner() {
    desktop::FlightSettings settings;
    settings.caution = 100;
    return FlightPlanner(settings);
}

// Flies the plane `frames` frames on the planner's moves, the threats on their paths; the first
// frame on which a threat touches the plane, or 0.
int firstHit(const FlightPlanner& planner, PlayField field, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 move = planner.plan(field);
        EXPECT_LE(move.length(), planner.settings().maxStep + 1e-3f);
        field.plane.centre += move;
        for (Threat& threat : field.threats) {
            threat.box.centre += threat.velocity;
            ++threat.age;
            const Vec2 gap = threat.box.centre - field.plane.centre;
            if (std::abs(gap.x) < kPlaneHalf.x + threat.box.half.x && std::abs(gap.y) < kPlaneHalf.y + threat.box.half.y) {
                return frame;
            }
        }
    }
    return 0;
}

TEST(FlightPlanner, ACarefulPilotLetsAShotPassBeside) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.threats.push_back(shot({360, 400}, {0, -12.5f}));
    EXPECT_EQ(firstHit(carefulPlanner(), field, 40), 0);
}

TEST(FlightPlanner, TheUsualPilotKeepsItsAimThroughOneWeakShotButNeverTakesARam) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.targets = {fly({360, 900})};
    field.threats.push_back(shot({360, 400}, {0, -12.5f}));
    EXPECT_GT(firstHit(FlightPlanner(), field, 40), 0);
    field.threats[0].damage = 180;
    EXPECT_EQ(firstHit(FlightPlanner(), field, 40), 0);
}

TEST(FlightPlanner, AShotJustFiredIsNotSeenBeforeTheReactionTime) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.threats.push_back(shot({360, 260}, {0, -12.5f}, 0));
    const FlightPlanner planner = carefulPlanner();
    EXPECT_EQ(planner.plan(field), Vec2());  // it waits at home, where it wants to be
    field.threats[0].age = planner.settings().reactionFrames;
    EXPECT_NE(planner.plan(field), Vec2());
}

TEST(FlightPlanner, TheShieldMakesThreatsHarmless) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.shieldSeconds = 5;
    field.threats.push_back(shot({360, 260}, {0, -12.5f}));
    EXPECT_EQ(carefulPlanner().plan(field), Vec2());
}

TEST(FlightPlanner, ItWaitsLowUnderTheEnemyItsShotsWillMeet) {
    PlayField field = fieldWithPlaneAt({360, 400});
    field.targets = {fly({600, 1000}), fly({150, 700}, {2, 0})};
    const FlightPlanner planner;
    const Vec2 goal = planner.goalOf(field);
    // The nearer fly, led by its drift over the shots' climb of 300 units.
    EXPECT_NEAR(goal.x, 150 + 2 * 300 / planner.settings().shotStep, 0.01f);
    EXPECT_EQ(goal.y, planner.settings().homeY);
    const Vec2 move = planner.plan(field);
    EXPECT_LT(move.x, 0);
    EXPECT_LT(move.y, 0);
}

TEST(FlightPlanner, ItemsComeFirstUnlessTheyAreTooHighOrUseless) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.targets = {fly({600, 1000})};
    field.pickups = {{FieldBox{{200, 1000}, {20, 20}}, {}, ItemModel::kTypeLaser},
                     {FieldBox{{500, 300}, {20, 20}}, {}, ItemModel::kTypeHealing}};
    const FlightPlanner planner;
    // Too high, and healing at full health: the fly is the goal.
    EXPECT_EQ(planner.goalOf(field).x, 600);
    field.health = 120;
    EXPECT_EQ(planner.goalOf(field), Vec2(500, 300));
}

TEST(FlightPlanner, GoalsStayInsideWhereThePlaneCanGo) {
    PlayField field = fieldWithPlaneAt({360, 180});
    field.targets = {fly({710, 1100})};
    const FlightPlanner planner;
    const engine::Rect& bounds = planner.settings().bounds;
    EXPECT_EQ(planner.goalOf(field).x, bounds.getMaxX());
    field.plane.centre = {bounds.getMaxX(), bounds.getMinY()};
    const Vec2 next = field.plane.centre + planner.plan(field);
    EXPECT_LE(next.x, bounds.getMaxX());
    EXPECT_GE(next.y, bounds.getMinY());
}

TEST(FlightPlanner, ARammingFlyIsAvoidedEvenWhenItBlocksTheWayToTheGoal) {
    PlayField field = fieldWithPlaneAt({200, 180});
    field.targets = {fly({600, 900})};
    // A fly crossing low from the right, straight through where the plane wants to go.
    field.threats.push_back({FieldBox{{520, 180}, {30, 16}}, {-5, 0}, 180, true, 100});
    EXPECT_EQ(firstHit(FlightPlanner(), field, 90), 0);
}

}  // namespace
