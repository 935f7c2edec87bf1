/*
 * Drives the application delegate through launch, background and foreground, and checks the view,
 * the director and the screens that result. Launching either makes a desktop view or keeps one the
 * host has already created, and the manager is then scaled to that frame. Later steps advance time
 * to get from the splash to the menu.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "framework/BaseScreen.h"
#include "resources/AudioPlayback.h"
#include "screens/MenuScreen.h"
#include "screens/SplashScreen.h"
#include "support/GameHarness.h"

namespace {

class LaunchTest : public testsupport::DirectorTest {
protected:
    // The director is reset before the view is destroyed, and both happen before the delegate
    // member itself goes away.
    ~LaunchTest() override {
        director().reset();
        engine::View::destroyInstance();
    }
    AppDelegate delegate;
};

}  // namespace

TEST_F(LaunchTest, LaunchMakesTheDesktopViewRunsTheManagerAndShowsTheSplashThenTheMenu) {
    // Removes any existing view, so the launch has to make its own.
    engine::View::destroyInstance();
    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    ASSERT_NE(engine::View::getInstance(), nullptr);
    EXPECT_EQ(engine::View::getInstance()->getFrameSize(), engine::Size(720, 1000));
    EXPECT_FLOAT_EQ(engine::View::getInstance()->getFrameZoomFactor(), 0.6f);
    EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 60);

    AppManager* app = AppManager::getInstance();
    // The manager becomes the running scene only once the pending scene is applied.
    director().applyPendingScene();
    EXPECT_EQ(director().getRunningScene(), app);
    EXPECT_FLOAT_EQ(app->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(app->getScaleY(), 1000.0f / 1200);
    EXPECT_TRUE(log.contains("main: "));
    ASSERT_EQ(app->getScreens().size(), 1u);
    EXPECT_NE(dynamic_cast<SplashScreen*>(app->getCurrentScreen()), nullptr);

    stepSeconds(1.1f);
    // Still one screen: the menu has taken the splash's place instead of being stacked on it.
    ASSERT_EQ(app->getScreens().size(), 1u);
    EXPECT_NE(dynamic_cast<MenuScreen*>(app->getCurrentScreen()), nullptr);
}

TEST_F(LaunchTest, AViewTheHostMadeIsKept) {
    engine::View* view = engine::View::create("host");
    view->setFrameSize({1080, 2340});
    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    EXPECT_EQ(engine::View::getInstance(), view);
    EXPECT_EQ(director().getFrameSize(), engine::Size(1080, 2340));
    // The height is scaled against 1200, so 2340 gives 1.95.
    EXPECT_FLOAT_EQ(AppManager::getInstance()->getScaleY(), 2340.0f / 1200);
}

TEST_F(LaunchTest, BackgroundStopsTheFrameLoopAndLeavesTheMusicAlone) {
    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    stepSeconds(1.5f);  // on the menu, whose music plays
    const bool musicBefore = isPlayingBG();
    ASSERT_TRUE(musicBefore);
    delegate.applicationDidEnterBackground();
    EXPECT_FALSE(delegate.isAnimating());
    EXPECT_EQ(isPlayingBG(), musicBefore);
    delegate.applicationWillEnterForeground();
    EXPECT_TRUE(delegate.isAnimating());
    EXPECT_EQ(isPlayingBG(), musicBefore);
}
