// The splash, the menu and the pause dialog on a short and on a tall frame: each part shows inside
// the frame, hiding it changes most of its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "menus/ScreenshotFixture.h"
#include "resources/ImageIds.h"
#include "screens/PauseDialog.h"
#include "ui/MenuItemLabelEx.h"

namespace {

// Every check made through expectShownInFull hides a node and draws one more frame with shoot(),
// so these tests pause the director first. Otherwise a running animation would be counted as part
// of the hidden node.
class MenuScreenshotTest : public menutest::ScreenshotTest {
protected:
    void expectMenuArtShown(const engine::Image& menu) {
        expectShownInFull(menutest::spriteShowing(currentLayer(), img::kLogo), menu, 0.4, "logo");
        engine::Menu* buttons = menutest::childrenOf<engine::Menu>(currentLayer()).front();
        for (MenuItemLabelEx* button : menutest::childrenOf<MenuItemLabelEx>(buttons)) {
            expectShownInFull(button, menu, 0.6, "button");
        }
    }
};

TEST_P(MenuScreenshotTest, SplashFillsTheFrame) {
    app->startApp();
    // Nine frames are 0.15 s, early in the splash's one second.
    step(9);
    director().pause();  // nothing moves between the frames compared
    const engine::Image splash = shoot("splash");
    expectShownInFull(menutest::spriteShowing(currentLayer(), img::kSplash), splash, 0.9, "splash picture");
}

TEST_P(MenuScreenshotTest, MenuShowsLogoBestScoreAndButtons) {
    // The score is stored before startApp() so that it is there when the menu is built. With it
    // the menu has two labels, while the first-launch test below expects none.
    engine::Settings::instance().setIntegerForKey("key_save_hscore", 120);
    app->startApp();
    // At 60 frames a second this is just under 2 s: the splash's second, then most of another for
    // the menu to settle.
    step(119);
    director().pause();
    const engine::Image menu = shoot("menu");
    std::vector<engine::Label*> labels = menutest::childrenOf<engine::Label>(currentLayer());
    ASSERT_EQ(labels.size(), 2u);
    // The share asked for is low because glyphs cover only a small part of a label's box.
    for (engine::Label* label : labels) expectShownInFull(label, menu, 0.15, label->getString().c_str());
    expectMenuArtShown(menu);
}

TEST_P(MenuScreenshotTest, FirstLaunchMenuShowsLogoAndButtons) {
    app->startApp();
    step(119);
    director().pause();
    const engine::Image menu = shoot("menu_first");
    EXPECT_TRUE(menutest::childrenOf<engine::Label>(currentLayer()).empty());
    expectMenuArtShown(menu);
}

TEST_P(MenuScreenshotTest, PauseDialogDimsTheRunAndShowsItsPanel) {
    app->startApp();
    step(63);
    auto* play = menutest::StandInPlayScreen::create();
    app->switchScreen(play);
    // The dimming check divides by this picture's brightness, so the corner it measures must not
    // be black.
    play->getLayer()->addChild(createSpriteAt(img::kBgGameplay, {360, 600}, false));
    app->getPhysicsWorld()->setSpeed(0);
    director().pause();
    // Taken before the dialog exists, as the undimmed reference. Without a name the frame is not
    // saved to disk.
    const engine::Image before = shoot();
    PauseDialog* dialog = PauseDialog::create();
    dialog->show();
    const engine::Image paused = shoot("pause");

    engine::Node* panel = menutest::childrenOf<engine::Sprite>(dialog).front();
    expectShownInFull(panel, paused, 0.8, "panel");
    for (MenuItemLabelEx* button : menutest::childrenOf<MenuItemLabelEx>(menutest::childrenOf<engine::Menu>(panel).front())) {
        expectShownInFull(button, paused, 0.5, "button");
    }
    // Outside the panel the run shows through, dimmed to 80 %.
    const engine::Rect corner{20, 20, 200, 200};
    // A ratio of the same area in both frames makes the check independent of the picture's own
    // colours.
    EXPECT_NEAR(brightness(paused, corner) / brightness(before, corner), 0.8, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Frames, MenuScreenshotTest, menutest::screenshotFrames(), menutest::screenshotFrameName);

}  // namespace
