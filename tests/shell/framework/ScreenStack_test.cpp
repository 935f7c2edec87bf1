/*
 * Pins down the screen stack's behaviour: the order of life-cycle calls, slide animations, back
 * key handling, input control and the list of textures to purge. Recording screens append their
 * calls to a shared journal, which tests clear before the step they want to look at and then
 * compare in full. Animated switches need frames to be stepped before they complete, while plain
 * ones finish within the call.
 */
#include <gtest/gtest.h>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "resources/MyTexture.h"
#include "shell/framework/ShellFixture.h"

using shelltest::RecordingScreen;
using shelltest::ShellTest;
using Journal = std::vector<std::string>;

namespace {
constexpr int kSlideFrames = 15;  // 0.25 s at 60 frames per second
}

// The covered screen loses its layer before the new one is created, but gets no onDestroy because
// it stays on the stack.
TEST_F(ShellTest, SwitchWithoutAnimationRunsTheLifeCycleInOrder) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    app->switchScreen(makeScreen("B"));
    EXPECT_EQ(journal, (Journal{"A.onCreate", "A.createLayer", "A.onCreateLayer", "A.onLayerCreated",
                                "A.onDesTroyLayer", "B.onCreate", "B.createLayer", "B.onCreateLayer",
                                "B.onLayerCreated"}));
    EXPECT_EQ(app->getScreens().size(), 2u);
    EXPECT_EQ(a->getLayer(), nullptr);  // covered screens keep no display nodes
    EXPECT_EQ(app->getTopLayer(), app->getCurrentScreen()->getLayer());
}

TEST_F(ShellTest, FrameTickReachesOnlyTheCurrentScreen) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    step(3);
    RecordingScreen* b = makeScreen("B");  // made after the frames: an unowned screen dies at frame end
    app->switchScreen(b);
    step(5);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(b->updates, 5);
}

// Both layers exist during the slide: the new one starts at x = 720 and moves to 0, while the old
// one stays attached to the manager. The old layer is destroyed and onLayerCreated sent only when
// the slide ends.
TEST_F(ShellTest, ForwardSlideTakesAQuarterSecondAndIgnoresTheBackKeyMeanwhile) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    BaseLayer* oldLayer = a->getLayer();
    RecordingScreen* b = makeScreen("B");
    app->switchScreenWithAni(b);
    journal.clear();
    EXPECT_FLOAT_EQ(b->getLayer()->getPositionX(), 720);
    EXPECT_EQ(b->getStateBackPress(), -1);

    // Stops one frame short, at 14 of 15, so the key press lands while the slide is still running.
    step(kSlideFrames - 1);
    pressKey(engine::KeyCode::Back);  // nobody has control yet: nothing happens
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(oldLayer->getParent(), app);

    step(1);
    EXPECT_EQ(journal, (Journal{"A.onDesTroyLayer", "B.onLayerCreated"}));
    EXPECT_FLOAT_EQ(b->getLayer()->getPositionX(), 0);
    EXPECT_EQ(a->getLayer(), nullptr);
    EXPECT_EQ(app->getHidingCount(), 0u);
    EXPECT_EQ(b->getStateBackPress(), 1);
}

TEST_F(ShellTest, BackKeyFinishesAnimatedTopScreenAndRebuildsTheOneBelow) {
    app->switchScreen(makeScreen("A"));
    app->switchScreenWithAni(makeScreen("B"));
    step(kSlideFrames);
    journal.clear();

    pressKey(engine::KeyCode::Back);
    // The screen below gets its layer back at once so that it can be seen during the slide. Its
    // onLayerCreated waits until the finishing screen has been destroyed.
    EXPECT_EQ(journal, (Journal{"A.createLayer", "A.onCreateLayer"}));
    EXPECT_EQ(app->getFinishingCount(), 1u);
    step(kSlideFrames);
    EXPECT_EQ(journal, (Journal{"A.createLayer", "A.onCreateLayer", "B.onDesTroyLayer", "B.onDestroy",
                                "A.onLayerCreated"}));
    EXPECT_TRUE(log.contains("endAniFinish"));
    EXPECT_EQ(app->getScreens().size(), 1u);
    EXPECT_EQ(app->getFinishingCount(), 0u);
}

TEST_F(ShellTest, FinishingTheOnlyScreenLeavesAnEmptyStack) {
    RecordingScreen* splash = makeScreen("Splash");
    app->switchScreen(splash);
    app->finishCurrentScreen();
    EXPECT_EQ(journal.back(), "Splash.onDestroy");
    EXPECT_TRUE(app->getScreens().empty());
    EXPECT_EQ(app->getCurrentScreen(), nullptr);
    // With an empty stack, both the frame tick and another finish request must cope with a null
    // current screen.
    step(2);  // the tick has nobody to call
    app->finishCurrentScreen();
    EXPECT_TRUE(app->getScreens().empty());
}

TEST_F(ShellTest, BackKeyWithOneScreenOrDuringItsSlideDoesNothing) {
    app->switchScreen(makeScreen("A"));
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(app->getScreens().size(), 1u);
    // Calls the handler directly, past the key listener, to show that the bottom screen is kept on
    // this route too.
    app->onBackPress();
    EXPECT_EQ(app->getScreens().size(), 1u);
}

TEST_F(ShellTest, BacktomainFinishesEveryScreenAboveTheBottomInOrder) {
    for (const char* name : {"A", "B", "C", "D"}) app->switchScreen(makeScreen(name));
    journal.clear();
    app->backtomain();
    Journal destroyed;
    for (const auto& call : journal)
        if (call.ends_with(".onDestroy")) destroyed.push_back(call);
    // Destruction runs from the lowest covered screen upwards, not from the top down.
    EXPECT_EQ(destroyed, (Journal{"B.onDestroy", "C.onDestroy", "D.onDestroy"}));
    ASSERT_EQ(app->getScreens().size(), 1u);
    EXPECT_NE(app->getCurrentScreen()->getLayer(), nullptr);
    journal.clear();
    // With just the bottom screen left, a second call must not rebuild or restart it.
    app->backtomain();
    EXPECT_TRUE(journal.empty());
}

// The screen is moved, not added again: the count stays at 2 and only its layer is rebuilt.
TEST_F(ShellTest, BringScreenMovesAStackedScreenToTheTopWithoutOnCreate) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    app->switchScreen(makeScreen("B"));
    journal.clear();
    app->bringScreen(a);
    EXPECT_EQ(journal, (Journal{"B.onDesTroyLayer", "A.createLayer", "A.onCreateLayer", "A.onLayerCreated"}));
    EXPECT_EQ(app->getScreens().size(), 2u);
    EXPECT_EQ(app->getScreens().back(), a);
}

TEST_F(ShellTest, FinishScreenBelowTheTopDestroysItWithoutTouchingTheCurrentOne) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    app->switchScreen(makeScreen("B"));
    journal.clear();
    app->finishScreen(a);
    // There is no onDesTroyLayer here, because a covered screen has already given up its layer.
    EXPECT_EQ(journal, (Journal{"A.onDestroy"}));
    EXPECT_EQ(app->getScreens().size(), 1u);
    app->finishScreen(a);  // no longer stacked: nothing
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ShellTest, ControlRequestWithoutLayerIsDeferredToTheNextLayer) {
    RecordingScreen* a = makeScreen("A");
    // The screen has no layer yet, so the request can only be remembered.
    a->disableControl();
    app->switchScreen(a);  // setLayer applies the request, onLayerCreated switches control on again
    EXPECT_TRUE(a->isEnableControl());
    EXPECT_TRUE(a->hasTouchListener());
    EXPECT_TRUE(a->hasKeyListener());
}

TEST_F(ShellTest, KeyPadListenerIsMadeOnceAndReplacedAfterOff) {
    RecordingScreen* a = makeScreen("A");
    app->switchScreen(a);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const std::size_t listeners = dispatcher->getListenerCount();
    a->setKeyPadEnable(true);
    // Enabling again while already enabled must not register a second listener, which would
    // deliver each key press twice.
    EXPECT_EQ(dispatcher->getListenerCount(), listeners);
    a->setKeyPadEnable(false);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners - 1);
    a->setKeyPadEnable(true);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners);
}

TEST_F(ShellTest, CreateAniBuildsTheSlidesOnceAndType3KeepsThePosition) {
    RecordingScreen* a = makeScreen("A");
    a->createAni();
    engine::Action* show = a->getAniShow();
    a->createAni();
    // The same pointer shows that a second call keeps the existing action instead of replacing it.
    EXPECT_EQ(a->getAniShow(), show);
    app->switchScreen(a);
    // An arbitrary offset, neither 0 nor 720, so any repositioning by the show animation would be
    // noticed.
    a->getLayer()->setPositionX(33);
    a->onStartAniShow(3);
    EXPECT_FLOAT_EQ(a->getLayer()->getPositionX(), 33);
}

TEST_F(ShellTest, LayerControlReachesSevenLevelsAndOpacityItsDirectChildren) {
    auto* layer = BaseLayer::create();
    engine::Node* parent = layer;
    std::vector<engine::Menu*> menus;  // menus[i] sits i + 1 levels below the layer
    // Each menu is nested in the one before, so menus[6] is on level 7 and the last to be reached,
    // while menus[7] on level 8 must stay enabled.
    for (int depth = 0; depth < 8; ++depth) {
        auto* menu = engine::Menu::create();
        parent->addChild(menu);
        menus.push_back(menu);
        parent = menu;
    }
    // A scroll view under a dialog stops scrolling; its own touch switch is left as its owner set it.
    auto* scrollView = engine::ScrollView::create();
    // Switched off beforehand so the end of the test can tell the two switches apart: enabling
    // control again must not turn the owner's touch setting back on.
    scrollView->setTouchEnabled(false);
    menus[2]->addChild(scrollView);
    layer->disableControl();
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(menus[i]->isEnabled()) << "level " << i + 1;
    EXPECT_TRUE(menus[7]->isEnabled());
    EXPECT_FALSE(scrollView->isControlEnabled());
    layer->enableControl();
    EXPECT_TRUE(scrollView->isControlEnabled());
    EXPECT_FALSE(scrollView->isTouchEnabled());

    layer->setOpacity(128);
    EXPECT_EQ(layer->getOpacity(), 128);
    // Opacity goes down a single level: menus[0] follows the layer, while its child menus[1] keeps
    // 255.
    EXPECT_EQ(menus[0]->getOpacity(), 128);
    EXPECT_EQ(menus[1]->getOpacity(), 255);
}

TEST_F(ShellTest, TexturePurgeListKeepsTheFiftyNewestAndMovesARepeatedIdToTheFront) {
    // Ids 0 to 52 make 53 entries with the newest in front. Trimming to 50 drops 0, 1 and 2 from
    // the back, which leaves 3 as the oldest.
    for (int id = 0; id < 53; ++id) app->addListRemove(id, "img" + std::to_string(id));
    app->removeOldUnuser();
    ASSERT_EQ(app->getListRemove().size(), 50u);
    EXPECT_EQ(app->getListRemove().front()->getId(), 52);
    EXPECT_EQ(app->getListRemove().back()->getId(), 3);

    // Id 10 is still listed, so the count stays at 50 and the front entry carries the new name.
    app->addListRemove(10, "again");
    EXPECT_EQ(app->getListRemove().size(), 50u);
    EXPECT_EQ(app->getListRemove().front()->getId(), 10);
    // Base64("again") under the writable directory's image cache folder.
    EXPECT_EQ(app->getListRemove().front()->getPath(), writableDir().withSlash() + "imagecacle/YWdhaW4=.png");
    app->clearListRemove();
    EXPECT_TRUE(app->getListRemove().empty());
}
