/*
 * Follows the app from launch through the splash to the menu. The fixture starts the app in its
 * constructor, so each test begins with the splash just shown, and the tests then step frames at
 * 60 a second up to or past its one-second end. They check the picture, the hand-over to the menu,
 * the loading done in the meantime, and that the back keys change nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/AudioDevice.h"
#include "engine/render/TextureCache.h"
#include "resources/ImageIds.h"
#include "resources/Res.h"
#include "tests/support/Eventually.h"

#include "engine/core/KeyCode.h"
#include "menus/MenuFixture.h"
#include "screens/MenuScreen.h"
#include "screens/SplashScreen.h"

using menutest::MenuTest;

namespace {

class SplashTest : public MenuTest {
protected:
    SplashTest() { app->startApp(); }

    // Null as soon as another screen is current, so the tests also use it to ask whether the
    // splash is still up.
    SplashScreen* splash() const { return dynamic_cast<SplashScreen*>(current()); }
};

TEST_F(SplashTest, ShowsTheSplashPictureAtTheCentre) {
    ASSERT_NE(splash(), nullptr);
    ASSERT_EQ(app->getScreens().size(), 1u);
    engine::Sprite* picture = menutest::spriteShowing(currentLayer(), img::kSplash);
    ASSERT_NE(picture, nullptr) << "common/splash.jpg";
    EXPECT_EQ(picture->getPosition(), engine::Vec2(360, 600));
    EXPECT_EQ(picture->getLocalZOrder(), 0);
    EXPECT_EQ(currentLayer()->getParent(), app);
}

TEST_F(SplashTest, LastsOneSecondThenTheStackHoldsJustTheMenu) {
    // The two steps bracket the end of the splash: 57 frames are still inside the second, and 63
    // are past it.
    step(57);  // 0.95 s
    ASSERT_NE(splash(), nullptr);
    // These references keep the splash and its layer alive after the switch, so that what became
    // of them can be read. They are also why a count of 1 below means that everyone else has let
    // go.
    engine::RefPtr<BaseScreen> splashScreen(current());
    engine::RefPtr<BaseLayer> splashLayer(currentLayer());

    step(6);  // 1.05 s
    ASSERT_EQ(app->getScreens().size(), 1u);
    auto* menu = dynamic_cast<MenuScreen*>(app->getScreens().at(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(current(), menu);
    EXPECT_NE(menu->getAniShow(), nullptr) << "its transition actions are built";
    ASSERT_NE(menu->getLayer(), nullptr);
    EXPECT_EQ(menu->getLayer()->getPositionX(), 0) << "switched in without a slide";
    EXPECT_EQ(app->getTopLayer(), menu->getLayer());
    EXPECT_EQ(splashScreen->getLayer(), nullptr);
    EXPECT_EQ(splashLayer->getParent(), nullptr) << "the splash layer is gone from the scene";
    EXPECT_EQ(splashScreen->getReferenceCount(), 1) << "only this test still holds the splash";
    EXPECT_TRUE(menu->hasKeyListener());
    EXPECT_EQ(menu->getStateBackPress(), 1);
}

TEST_F(SplashTest, TheMenusImagesAndTheSoundDeviceAreReadyBeforeTheMenuIsMade) {
    EXPECT_FALSE(engine::AudioDevice::instance().driverName().empty()) << "opened while the app launches";
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // True only when every image the menu lists has a texture in the cache under its resource
    // path.
    const auto allCached = [&] {
        return std::all_of(MenuScreen::imagesShown().begin(), MenuScreen::imagesShown().end(),
                           [&](int id) { return cache.getTextureForKey(Res::getInstance()->getImg(id)) != nullptr; });
    };
    // Loading may finish at any time, so the condition is polled while the main thread's queue is
    // run. The test steps no frames itself, and the check below confirms that the splash has not
    // given way meanwhile.
    EXPECT_TRUE(testsupport::eventually(allCached, testsupport::runMainThreadQueue));
    EXPECT_NE(splash(), nullptr) << "still on the splash";
}

TEST_F(SplashTest, BackKeyDuringTheSplashDoesNothing) {
    step(10);
    pressKey(engine::KeyCode::Back);
    pressKey(engine::KeyCode::Backspace);
    EXPECT_FALSE(director().isEnded());
    EXPECT_NE(splash(), nullptr);
    // 10 + 53 = 63 frames, the same 1.05 s as in the test above, so the key presses neither
    // shorten nor prolong the splash.
    step(53);
    EXPECT_NE(dynamic_cast<MenuScreen*>(current()), nullptr) << "the second ends as usual";
    EXPECT_FALSE(director().isEnded());
}

}  // namespace
