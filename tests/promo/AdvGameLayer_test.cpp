/*
 * Checks AdvGameLayer, the promotion laid over a scene: where its parts start and stop as they
 * slide in, which taps close it or open its link, and how it keeps touches and the back key from
 * what lies below. The tests add a layer to the harness scene, step time past the slide, send
 * input and then look at the layer's parent to see whether it has closed. An opened link is
 * recognised by a log line. The picture file is written before each test, because create returns
 * null without it.
 */
#include "AdvGame/AdvGameLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/promo/PromoPicture.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

// Logged when the layer tries to open its link. The tests search for this exact text, so it must
// stay equal to what is logged.
constexpr const char* kOpened = "Can't not find static method openWeb";

class AdvGameLayerTest : public testsupport::DirectorTest {
protected:
    void SetUp() override { promotest::picturePng(picturePath()); }

    std::string picturePath() const { return writableDir().withSlash() + "promo.png"; }

    AdvGameLayer* show(int force, bool closeOnTop = true) {
        AdvGameLayer* layer = AdvGameLayer::create(picturePath(), "market://details?id=game", force, closeOnTop);
        scene()->addChild(layer, 2000);
        return layer;
    }

    bool isShown(AdvGameLayer* layer) const { return layer->getParent() == scene(); }
};

TEST_F(AdvGameLayerTest, CloseButtonSideFollowsTheDraw) {
    // Draws 0 to 4 put the button at 60 and draws 5 to 10 at 660, which is 60 points from either
    // edge of the 720 point width.
    for (int draw = 0; draw <= 10; ++draw) EXPECT_EQ(AdvGameLayer::closeButtonX(draw), draw <= 4 ? 60 : 660) << draw;
}

TEST_F(AdvGameLayerTest, PartsSlideUpIntoPlaceInHalfASecondAndOnlyThenTakeTaps) {
    struct Case {
        bool closeOnTop;
        float closeStartY, closeEndY;
    };
    // The parts travel 1200 points upwards, the height of the layer: the close button goes from
    // -50 to 1150 or from -1150 to 50, and the picture from -600 to 600.
    for (const Case& c : {Case{true, -50, 1150}, Case{false, -1150, 50}}) {
        // Seeding twice with the same number makes the layer repeat the draw taken here, which
        // predicts the button's side. This relies on that draw being the first random number the
        // layer takes.
        engine::setRandomSeed(7);
        const float closeX = AdvGameLayer::closeButtonX(engine::randomInt(0, 10));
        engine::setRandomSeed(7);
        AdvGameLayer* layer = show(0, c.closeOnTop);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getContentSize().width, 720);
        EXPECT_EQ(layer->getContentSize().height, 1200);
        // The 40 x 60 picture is stretched by 18 across and 20 upwards, so it fills the layer
        // without keeping its proportions.
        EXPECT_FLOAT_EQ(layer->picture()->getScaleX(), 720.0f / 40);
        EXPECT_FLOAT_EQ(layer->picture()->getScaleY(), 1200.0f / 60);
        EXPECT_EQ(layer->picture()->getPosition(), Vec2(360, -600));
        EXPECT_EQ(layer->downloadButton()->getPosition(), Vec2(360, -900));
        // The pressed button does not slide: it waits hidden at the place where the normal one
        // will stop.
        EXPECT_EQ(layer->pressedDownloadButton()->getPosition(), Vec2(360, 300));
        EXPECT_FALSE(layer->pressedDownloadButton()->isVisible());
        EXPECT_EQ(layer->closeButton()->getPosition(), Vec2(closeX, c.closeStartY));

        // 0.4 seconds is still within the slide, and the next step brings the total to 0.6, just
        // past its end.
        stepSeconds(0.4f);
        EXPECT_FALSE(layer->isReady());
        stepSeconds(0.2f);
        EXPECT_TRUE(layer->isReady());
        EXPECT_EQ(layer->picture()->getPosition(), Vec2(360, 600));
        EXPECT_EQ(layer->downloadButton()->getPosition(), Vec2(360, 300));
        EXPECT_EQ(layer->closeButton()->getPosition(), Vec2(closeX, c.closeEndY));
        layer->removeFromParent();
    }
}

TEST_F(AdvGameLayerTest, TapsCloseOrOpenTheStoreLinkByWhereTheyEnd) {
    enum class Where { Close, CloseEdge, Download, Drag21 };
    struct Case {
        const char* name;
        int force;
        bool waitForSlide;
        Where where;
        bool closed, opened;
    };
    const Case cases[] = {
        {"during the slide", 0, false, Where::Download, false, false},
        {"on the close button", 0, true, Where::Close, true, false},
        {"40 points off the close button", 0, true, Where::CloseEdge, true, false},
        {"on the close button, forced", 1, true, Where::Close, true, true},
        {"on the download button", 0, true, Where::Download, true, true},
        {"dragged 21 points", 0, true, Where::Drag21, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        AdvGameLayer* layer = show(c.force);
        // Closing takes the layer out of the scene, which could free it; the extra reference keeps
        // it readable for isShown until the release below.
        layer->retain();
        if (c.waitForSlide) stepSeconds(0.6f);
        const Vec2 close = layer->closeButton()->getPosition();
        switch (c.where) {
            case Where::Close: tap(close); break;
            // 40 points along both axes is about 57 in a straight line, so a round target of
            // radius 40 would miss this tap.
            case Where::CloseEdge: tap(close + Vec2(40, -40)); break;
            // This is the button's resting place, so the case without a wait taps where the button
            // has yet to arrive.
            case Where::Download: tap({360, 300}); break;
            case Where::Drag21: drag({360, 700}, {381, 700}); break;
        }
        EXPECT_EQ(!isShown(layer), c.closed);
        // A forced close counts once as well: it opens the link and closes the layer with the same
        // tap.
        EXPECT_EQ(log.count(kOpened), c.opened ? 1u : 0u);
        // A layer left in the scene would receive the taps meant for the next case.
        if (isShown(layer)) layer->removeFromParent();
        layer->release();
    }
}

TEST_F(AdvGameLayerTest, PressingTheDownloadButtonShowsItPressedAndSwallowsTheTouch) {
    int touchesBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, so the count stays 0 only if the layer gets the touch first
    // and swallows it.
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touchesBelow, true; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    AdvGameLayer* layer = show(0);
    stepSeconds(0.6f);

    touchDown({360, 300});
    EXPECT_TRUE(layer->pressedDownloadButton()->isVisible());
    EXPECT_FALSE(layer->downloadButton()->isVisible());
    // Leaving the button while still holding the touch must bring the normal picture back.
    touchMove({360, 900});
    EXPECT_FALSE(layer->pressedDownloadButton()->isVisible());
    EXPECT_TRUE(layer->downloadButton()->isVisible());
    // A cancelled touch is not a tap, so the layer has to stay.
    touchCancel({360, 900});
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(isShown(layer));
    director().getEventDispatcher()->removeEventListener(below);
}

// As over the gallery, whose back key quits the app: the key closes the promotion only, during the
// slide-in too, and once it is gone the key reaches the screen again.
TEST_F(AdvGameLayerTest, TheBackKeyClosesOnlyThePromotion) {
    engine::Node* screen = engine::Node::create();
    scene()->addChild(screen);
    int keysBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    // Press and release are counted separately, so one key stroke that gets through adds 2.
    below->onKeyPressed = [&](engine::KeyCode, engine::Event*) { ++keysBelow; };
    below->onKeyReleased = [&](engine::KeyCode, engine::Event*) { ++keysBelow; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, screen);

    // 0.1 seconds falls within the slide and 0.6 after it.
    for (const float wait : {0.1f, 0.6f}) {
        AdvGameLayer* layer = show(0);
        stepSeconds(wait);
        pressKey(engine::KeyCode::Back);
        EXPECT_FALSE(isShown(layer)) << wait;
        // The release must be held back as well as the press, although the layer is already out of
        // the scene when the check runs.
        EXPECT_EQ(keysBelow, 0) << wait;
    }
    EXPECT_FALSE(log.contains(kOpened));
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(keysBelow, 2);
}

TEST_F(AdvGameLayerTest, NoLayerWithoutItsPicture) {
    EXPECT_EQ(AdvGameLayer::create(writableDir().withSlash() + "missing.png", "l", 0, true), nullptr);
}

}  // namespace
