// What each action does to its target: end values, Bézier paths and in-between values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using actiontest::ActionTest;

TEST_F(ActionTest, BezierToFollowsTheCubicFromWhereTheNodeIsAndEndsExactlyOnItsEndPoint) {
    // A swerve from the left edge: control points (-200, 300) and (200, 600), end (400, 800).
    const Vec2 p0(-200, 300), p1(-200, 300), p2(200, 600), p3(400, 800);
    node->setPosition(p0);
    node->runAction(BezierTo::create(2, {p1, p2, p3}));
    step(60);
    // At half time the cubic weights are 1/8, 3/8, 3/8 and 1/8. Here they give x = -25 - 75 + 75 +
    // 50 = 25 and y = 37.5 + 112.5 + 225 + 100 = 475.
    const Vec2 half = p0 * 0.125f + p1 * 0.375f + p2 * 0.375f + p3 * 0.125f;
    EXPECT_TRUE(node->getPosition().fuzzyEquals(half, 1e-2f)) << node->getPositionX() << ", " << node->getPositionY();
    step(60);
    // The middle is compared with a tolerance, the end exactly, so the last step must set the end
    // point itself.
    EXPECT_EQ(node->getPosition(), p3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BezierByTakesItsPointsRelativeToTheStart) {
    node->setPosition(100, 100);
    node->runAction(BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}));
    step(30);
    // The half-time offset is x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75, added to the start
    // (100, 100). Taken as absolute points, the curve would end at (100, 0) instead of (200, 100).
    EXPECT_TRUE(node->getPosition().fuzzyEquals({150, 175}, 1e-2f));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(200, 100));
}

TEST_F(ActionTest, BezierToInASequenceStartsWhereThePreviousMoveEnded) {
    node->setPosition(0, 0);
    // The curve must read its start when its turn comes, after Place has moved the node, and not
    // when the sequence starts at (0, 0).
    node->runAction(Sequence::create(Place::create({50, 50}), BezierTo::create(1, {{50, 50}, {150, 50}, {150, 150}})));
    step(1);
    // Place takes no time, so the curve gets the whole first frame and has already moved x to
    // about 50.08. That frame counts towards its 60, which leaves 59.
    EXPECT_GT(node->getPositionX(), 50);
    step(59);
    EXPECT_EQ(node->getPosition(), Vec2(150, 150));
}

// One row of the end-state table: prepare sets the start value, make builds the action and check
// reads the result. The action comes from a function so that it is created inside the running test
// and not while the table is being built.
struct EndStateCase {
    std::string name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<void(const Node*)> check;
};

class ActionEndState : public ActionTest, public testing::WithParamInterface<EndStateCase> {};

TEST_P(ActionEndState, ReachesItsEndValueOnItsLastFrame) {
    // The start value has to be set before the action runs, because relative actions such as
    // ScaleBy and RotateBy work from it.
    const EndStateCase& c = GetParam();
    c.prepare(node);
    node->runAction(c.make());
    // Shared by all rows, so each action in the table has to last 0.5 s, which is 30 frames.
    EXPECT_EQ(framesUntilIdle(), 30);
    c.check(node);
}

// The start values are chosen to tell similar actions apart. RotateBy adds 180 to 90 and ends at
// 270, while RotateTo from -30 must end at 300 and not at the equivalent angle -60. FadeIn and
// FadeOut start from 1 and 200, so their ends do not depend on a full or empty start.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndState,
    testing::Values(
        EndStateCase{"ScaleToUniform", [](Node* n) { n->setScale(0.5f, 0.7f); }, [] { return ScaleTo::create(0.5f, 1.2f); },
                     [](const Node* n) {
                         // The axes start at different scales, and one given factor has to bring
                         // both to the same value.
                         EXPECT_FLOAT_EQ(n->getScaleX(), 1.2f);
                         EXPECT_FLOAT_EQ(n->getScaleY(), 1.2f);
                     }},
        EndStateCase{"ScaleToPerAxis", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleTo::create(0.5f, 0.6f, 1.44f); },
                     [](const Node* n) {
                         EXPECT_FLOAT_EQ(n->getScaleX(), 0.6f);
                         EXPECT_FLOAT_EQ(n->getScaleY(), 1.44f);
                     }},
        EndStateCase{"ScaleByMultiplies", [](Node* n) { n->setScale(2, 3); }, [] { return ScaleBy::create(0.5f, 0.2f); },
                     [](const Node* n) {
                         // The factor multiplies each axis's own start: 2 * 0.2 = 0.4 and 3 * 0.2
                         // = 0.6.
                         EXPECT_FLOAT_EQ(n->getScaleX(), 0.4f);
                         EXPECT_FLOAT_EQ(n->getScaleY(), 0.6f);
                     }},
        EndStateCase{"RotateByAdds", [](Node* n) { n->setRotation(90); }, [] { return RotateBy::create(0.5f, 180); },
                     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 270); }},
        EndStateCase{"RotateToGoesStraightThere", [](Node* n) { n->setRotation(-30); }, [] { return RotateTo::create(0.5f, 300); },
                     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 300); }},
        EndStateCase{"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(0.5f, 100); },
                     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        EndStateCase{"FadeIn", [](Node* n) { n->setOpacity(1); }, [] { return FadeIn::create(0.5f); },
                     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EndStateCase{"FadeOut", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(0.5f); },
                     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndStateCase{"TintTo", [](Node* n) { n->setColor(Color3B::WHITE); }, [] { return TintTo::create(0.5f, {189, 77, 65}); },
                     [](const Node* n) { EXPECT_EQ(n->getColor(), (Color3B{189, 77, 65})); }}),
    [](const testing::TestParamInfo<EndStateCase>& info) { return info.param.name; });

TEST_F(ActionTest, InBetweenValuesFollowTheProgress) {
    node->setOpacity(255);
    node->setScale(1);
    node->runAction(FadeTo::create(1, 55));
    // Runs beside the fade on the same node. After 15 of 60 frames both are a quarter done:
    // opacity 255 - 200 / 4 = 205, scale 1 + 2 / 4 = 1.5 and 1 + 4 / 4 = 2.
    node->runAction(ScaleTo::create(1, 3, 5));
    step(15);
    EXPECT_EQ(node->getOpacity(), 205);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 2.0f, 1e-4);
}

TEST_F(ActionTest, PlaceJumpsOnItsStep) {
    // A space object's loop: move, jump back, wait.
    node->setPosition(900, 1400);
    node->runAction(Sequence::create(Place::create({-200, 900})));
    // Starting an instant action does not apply it. The node stays where it was until the first
    // step, even though the sequence has no duration.
    EXPECT_EQ(node->getPosition(), Vec2(900, 1400));
    step();
    EXPECT_EQ(node->getPosition(), Vec2(-200, 900));
}

}  // namespace
