/*
 * Checks the busy indicator, of which at most one is open: showing it again keeps the same one,
 * and hide(), the Back key or the time-out closes it. Two kinds of time are involved. The time-out
 * compares readings of a clock that the fixture replaces with its own counter, while the wheel's
 * animation and the moments at which the time-out is looked at follow engine frames. A test of the
 * time-out therefore has to move both, which advanceClock() does.
 */
#include "ui/Progress.h"

#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "menus/PanelFixture.h"

using menutest::childrenOf;

namespace {

class ProgressTest : public paneltest::PanelTest {
protected:
    ProgressTest() {
        Progress::setClock([this] { return nowMillis; });
    }
    // The clock function captures this fixture, so it must be taken away before the fixture is
    // destroyed; a later reading would use a dead object.
    ~ProgressTest() override { Progress::setClock(nullptr); }

    // The wall clock moves on; the check runs every 0.1 s of engine time.
    void advanceClock(std::int64_t millis) {
        nowMillis += millis;
        // Seven frames are about 0.117 s, just enough for at least one check to see the new time.
        step(7);
    }
    bool open() const { return !app->getDialogs().empty(); }

    std::int64_t nowMillis = 1'000'000;
};

TEST_F(ProgressTest, DimsTheScreenAndSpinsTheWheelInTheMiddle) {
    Progress::show(true);
    Progress* progress = Progress::mInstance;
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(Progress::isShowing);
    EXPECT_EQ(progress->getParent(), app);
    EXPECT_EQ(app->getDialogs().back(), progress);

    engine::LayerColor* dim = childrenOf<engine::LayerColor>(progress).front();
    EXPECT_EQ(dim->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(dim->getOpacity(), 120);
    EXPECT_EQ(dim->getContentSize(), engine::Size(720, 1200));

    engine::Sprite* wheel = progress->getSpinner();
    EXPECT_EQ(wheel->getPosition(), engine::Vec2(360, 600));
    EXPECT_EQ(wheel->getContentSize(), engine::Size(120, 120));
    // The sheet's 120-unit frame is shown at 120 * 4.7 / 6 = 94 units. Both axes are alike here,
    // in contrast to the tall frame below.
    EXPECT_FLOAT_EQ(wheel->getScaleX(), 4.7f / 6);
    EXPECT_FLOAT_EQ(wheel->getScaleY(), 4.7f / 6);

    // A 3 x 3 sheet read row by row.
    ASSERT_EQ(progress->getFrames().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        // Frame 5, for example, is column 5 % 3 = 2 and row 5 / 3 = 1, so its corner is at (240,
        // 120).
        const engine::Rect expected{120.0f * (i % 3), 120.0f * (i / 3), 120, 120};
        EXPECT_EQ(progress->getFrames().at(i)->getRect(), expected) << "frame " << i;
    }
    // Nine frames share 0.36 s, so each lasts 0.04 s and the second is shown from 0.04 to 0.08 s.
    step(3);  // 0.05 s: the second frame
    EXPECT_TRUE(wheel->isFrameDisplayed(progress->getFrames().at(1)));
}

TEST_F(ProgressTest, EveryPassOfNineFramesTurnsTheWheelAQuarter) {
    Progress::show(true);
    engine::Sprite* wheel = Progress::mInstance->getSpinner();
    // Just short of one pass of 0.36 s; the next step, to 0.40 s, crosses it.
    stepSeconds(0.35f);
    EXPECT_EQ(wheel->getRotation(), 0);
    stepSeconds(0.05f);
    EXPECT_EQ(wheel->getRotation(), 90);
    stepSeconds(0.36f * 3);
    // Three more passes make four turns of 90. The angle keeps adding up and is not wrapped to 0.
    EXPECT_EQ(wheel->getRotation(), 360);
}

TEST_F(ProgressTest, ShowingAgainRestartsTheTimeOut) {
    Progress::show(true);
    Progress* first = Progress::mInstance;
    advanceClock(10'000);
    Progress::show(true);
    EXPECT_EQ(Progress::mInstance, first);
    EXPECT_EQ(app->getDialogs().size(), 1u);

    // By now 39 s have passed since the first show, so an indicator still open proves that the
    // second show restarted the count.
    advanceClock(29'000);
    EXPECT_TRUE(open()) << "29 s after the second show";
    advanceClock(1'100);
    EXPECT_FALSE(open()) << "30.1 s after the second show";
    EXPECT_EQ(Progress::mInstance, nullptr);
    EXPECT_FALSE(Progress::isShowing);
}

TEST_F(ProgressTest, HideClosesItAndDoesNothingWithoutOne) {
    Progress::hide();
    EXPECT_TRUE(app->getDialogs().empty());

    Progress::show(true);
    Progress::hide();
    EXPECT_FALSE(open());
    EXPECT_EQ(Progress::mInstance, nullptr);
    EXPECT_FALSE(Progress::isShowing);
    Progress::hide();
    EXPECT_FALSE(open());
}

TEST_F(ProgressTest, ClosedByTheBackKeyTheNextShowOpensANewOne) {
    Progress::show(true);
    pressKey(engine::KeyCode::Back);
    EXPECT_FALSE(open());
    // The key must clear the same state as hide() does, or the next show would take the closed
    // indicator for an open one.
    EXPECT_EQ(Progress::mInstance, nullptr);
    EXPECT_FALSE(Progress::isShowing);
    Progress::show(true);
    EXPECT_TRUE(open());
    EXPECT_NE(Progress::mInstance, nullptr);
}

// The wheel on a frame twice as tall for its width as the design: sy = 2 sx.
class TallFrameProgressTest : public ProgressTest {
protected:
    // Set before any indicator is shown. The tests of the base class do not run again for this
    // fixture, only the one below.
    TallFrameProgressTest() { app->setViewScale(0.5f, 1.0f); }
};

TEST_F(TallFrameProgressTest, AspectCorrectionFollowsTheQuarterTurn) {
    Progress::show(true);
    engine::Sprite* wheel = Progress::mInstance->getSpinner();
    const float base = 4.7f / 6;
    // The view squeezes x to half of y, so the wheel is drawn twice as wide to look round.
    EXPECT_FLOAT_EQ(wheel->getScaleX(), 2 * base);
    EXPECT_FLOAT_EQ(wheel->getScaleY(), base);
    stepSeconds(0.4f);
    ASSERT_EQ(wheel->getRotation(), 90);
    // After a quarter turn the wheel's own y axis lies across the screen, so the factor of 2 moves
    // from x to y.
    EXPECT_FLOAT_EQ(wheel->getScaleX(), base);
    EXPECT_FLOAT_EQ(wheel->getScaleY(), 2 * base);
}

}  // namespace
