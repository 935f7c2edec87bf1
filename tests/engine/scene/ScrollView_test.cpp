/*
 * Drives a scroll view with simulated touches, wheel notches and time steps, then reads back the
 * offset of its container. The fixture puts a 200 x 200 view over 600 x 600 content, so the offset
 * can run from -400 to 0 on both axes, and with y pointing up -400 shows the top of the content.
 * Input goes through the director's event dispatcher as it would in play, and a delegate counts
 * the scroll notices. Gliding, bouncing and sliding need frames, so those tests step the clock
 * before they check where the view came to rest.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    int scrolls = 0;
};

// A 200 x 200 view at (100, 100) over a 600 x 600 container.
class ScrollViewTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        view = ScrollView::create(Size(200, 200));
        view->setPosition(100, 100);
        view->setContentSize(Size(600, 600));
        view->setDelegate(&delegate);
        scene()->addChild(view);
    }
    // The delegate is a member of the fixture, so the view must let go of it before the fixture is
    // destroyed.
    void TearDown() override { view->setDelegate(nullptr); }

    // A drag that stops before the finger lifts, so nothing glides on.
    void dragAndHold(Vec2 from, Vec2 to) {
        touchDown(from);
        // Ten equal moves, the last of which already reaches the end point.
        for (int i = 1; i <= 10; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / 10));
        // Repeating the end point makes the last move zero long, so the release carries no speed.
        touchMove(to);
        touchUp(to);
    }
    void wheel(Vec2 at, Vec2 notches) { director().getEventDispatcher()->dispatchMouseScroll(at, notches); }

    CountingDelegate delegate;
    ScrollView* view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, ContentSizeIsTheContainersAndTheViewKeepsItsOwn) {
    EXPECT_EQ(view->getContentSize(), Size(600, 600));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(600, 600));
    EXPECT_EQ(view->getViewSize(), Size(200, 200));
    EXPECT_EQ(view->getBoundingBox(), Rect(100, 100, 200, 200));
    // The lower limit is view size minus scaled content size: 200 - 600 = -400. At scale 0.5
    // further down it is 200 - 300 = -100.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, -400));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    view->getContainer()->setScale(0.5f);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-100, -100));
}

TEST_F(ScrollViewTest, OffsetMovesAtOnceOrSlidesTellingTheDelegate) {
    view->setContentOffset(Vec2(-50, -60));
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, -60));
    EXPECT_EQ(delegate.scrolls, 1);

    // With true the offset slides over several frames. One step must leave it strictly between
    // start and end, and 0.3 seconds must be enough to finish.
    view->setContentOffset(Vec2(-300, -300), true);
    step();
    const Vec2 halfway = view->getContentOffset();
    EXPECT_LT(halfway.x, -50);
    EXPECT_GT(halfway.x, -300);
    stepSeconds(0.3f);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, -300));
    // One notice came from the immediate move above, so the slide itself has to give at least
    // three.
    EXPECT_GT(delegate.scrolls, 3);
    const int settled = delegate.scrolls;
    step(5);
    EXPECT_EQ(delegate.scrolls, settled);  // nothing more once the slide is over

    view->setContentOffsetInDuration(Vec2(0, 0), 1.0f);
    stepSeconds(0.5f);
    // Half of the one-second slide from -300 to 0 is -150; the tolerance of 10 allows for whole
    // frames.
    EXPECT_NEAR(view->getContentOffset().x, -150, 10);
}

TEST_F(ScrollViewTest, DragFollowsTheDirectionAndBouncesBackInside) {
    struct Case {
        ScrollDirection direction;
        Vec2 drag;      // from the view's middle (200, 200)
        Vec2 settled;   // the offset once the bounce is over
    };
    const Case cases[] = {
        {ScrollDirection::Vertical, {-100, -100}, {0, -100}},
        {ScrollDirection::Horizontal, {-100, -100}, {-100, 0}},
        {ScrollDirection::Both, {-100, -100}, {-100, -100}},
        {ScrollDirection::Both, {150, 150}, {0, 0}},  // dragged past the start: back to (0, 0)
    };
    for (const Case& c : cases) {
        // Each case starts from the same offset, since the view is shared and keeps where the
        // previous case left it.
        view->setContentOffset(Vec2(0, 0));
        view->setDirection(c.direction);
        dragAndHold(Vec2(200, 200), Vec2(200, 200) + c.drag);
        // Long enough for the bounce to end. In the last case the drag pulls the offset above the
        // upper limit of 0, and it has to return there.
        stepSeconds(2);
        EXPECT_TRUE(view->getContentOffset().fuzzyEquals(c.settled, 0.5f))
            << static_cast<int>(c.direction) << ": " << view->getContentOffset().x << "," << view->getContentOffset().y;
    }
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtTheTopLeft) {
    view->setContentSize(Size(100, 50));
    view->setContentOffset(Vec2(40, 40));
    drag(Vec2(200, 200), Vec2(220, 220));
    stepSeconds(1);
    // Content 50 high in a view 200 high rests at y = 200 - 50 = 150, whatever offset was set or
    // dragged before.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));  // the view's top edge is at 200
}

TEST_F(ScrollViewTest, SwitchedOffTouchesPassToWhatLiesBelow) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returns true for each touch it gets, so it claims the touch as well as counting it.
    listener->onTouchBegan = [&below](Touch*, Event*) { return ++below > 0; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    struct Case {
        bool touch, control, scrolls;
    };
    // Either switch alone is enough to stop scrolling and let the touch through to the listener.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        view->setContentOffset(Vec2(0, -400));
        view->setTouchEnabled(c.touch);
        view->setControlEnabled(c.control);
        below = 0;
        drag(Vec2(200, 200), Vec2(200, 300), 10);
        wheel(Vec2(200, 200), Vec2(0, 1));
        EXPECT_EQ(view->getContentOffset().y != -400, c.scrolls) << c.touch << c.control;
        EXPECT_EQ(below, c.scrolls ? 0 : 1);
    }
}

TEST_F(ScrollViewTest, WheelScrollsTheViewUnderThePointerWithinTheBounds) {
    view->setDirection(ScrollDirection::Vertical);
    view->setContentOffset(Vec2(0, -400));  // the top of the content in sight
    wheel(Vec2(200, 200), Vec2(0, -1));     // towards the user: further down the content
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400 + ScrollView::kWheelStep));
    // A hundred notches go far past the end, so the offset is cut to the limit of 0.
    wheel(Vec2(200, 200), Vec2(0, -100));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    wheel(Vec2(50, 50), Vec2(0, 1));  // outside the view
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    view->setDirection(ScrollDirection::Horizontal);
    wheel(Vec2(200, 200), Vec2(0, -1));  // a plain wheel scrolls a horizontal view sideways
    EXPECT_EQ(view->getContentOffset(), Vec2(-ScrollView::kWheelStep, 0));
}

TEST_F(ScrollViewTest, HiddenOrRemovedViewsTakeNoInput) {
    // Removal drops the scene's reference; this one keeps the view alive for the calls below and
    // for TearDown.
    const RefPtr<ScrollView> keep(view);
    view->setVisible(false);
    wheel(Vec2(200, 200), Vec2(0, -1));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setVisible(true);
    view->removeFromParent();
    wheel(Vec2(200, 200), Vec2(0, -1));
    tap(Vec2(200, 200));
    EXPECT_EQ(delegate.scrolls, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsInsideTheBounds) {
    view->setDirection(ScrollDirection::Vertical);
    view->setContentOffset(Vec2(0, -400));
    drag(Vec2(200, 100), Vec2(200, 200), 5);  // released while moving 20 units a step
    step();
    // The drag alone raises the offset by 100, from -400 to -300, so anything above -300 comes
    // from the glide.
    EXPECT_GT(view->getContentOffset().y, -300);
    stepSeconds(3);
    EXPECT_LE(view->getContentOffset().y, 0);
    EXPECT_FALSE(view->isDragging());
    const Vec2 rest = view->getContentOffset();
    // Ten more frames must change nothing, which shows that the glide has ended and is not just
    // slow.
    step(10);
    EXPECT_EQ(view->getContentOffset(), rest);
}
