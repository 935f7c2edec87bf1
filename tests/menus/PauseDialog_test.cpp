#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "menus/MenuFixture.h"
#include "resources/AudioPlayback.h"
#include "resources/ImageIds.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "ui/MenuItemLabelEx.h"

using menutest::childrenOf;
using menutest::MenuTest;
using menutest::shows;
using menutest::StandInPlayScreen;
using menutest::worldPosition;

namespace {

class PauseDialogTest : public MenuTest {
protected:
    PauseDialogTest() {
        app->startApp();
        step(63);  // past the splash
        // Null if the splash were still showing, which the first test asserts against.
        menu = dynamic_cast<MenuScreen*>(current());
        play = StandInPlayScreen::create();
        app->switchScreen(play);
        // The mover gets half a second of travel, so that the tests stop something already in
        // motion.
        step(30);
        pause();
    }

    // What the play screen does when it pauses.
    void pause() {
        // Physics and actions stop separately: speed 0 holds the physics world, and the director's
        // pause holds actions such as the mover's. Leaving the dialog by a button has to undo
        // both.
        world()->setSpeed(0);
        director().pause();
        // The pointer is replaced on every call, so a test can pause again after the first panel
        // has gone.
        dialog = PauseDialog::create();
        dialog->show();
    }

    engine::PhysicsWorld* world() const { return app->getPhysicsWorld(); }
    // The menu is a child of the panel sprite, not of the dialog itself.
    engine::Menu* dialogMenu() const { return childrenOf<engine::Menu>(panel()).front(); }
    engine::Sprite* panel() const { return childrenOf<engine::Sprite>(dialog).front(); }
    // Finds a button by the picture it shows at the moment, so the sound button answers to a
    // different id after a tap. Returns null when no button shows the image. The cast relies on
    // these buttons having a sprite as their label.
    MenuItemLabelEx* buttonShowing(int imageId) const {
        for (MenuItemLabelEx* item : childrenOf<MenuItemLabelEx>(dialogMenu())) {
            if (shows(static_cast<engine::Sprite*>(item->getLabel()), imageId)) return item;
        }
        return nullptr;
    }
    void tapButton(int imageId) {
        MenuItemLabelEx* item = buttonShowing(imageId);
        // A failed assertion here leaves only this helper: the tap is skipped, the failure is
        // recorded and the calling test goes on.
        ASSERT_NE(item, nullptr) << "image " << imageId;
        tap(worldPosition(item));
    }

    MenuScreen* menu = nullptr;
    StandInPlayScreen* play = nullptr;
    PauseDialog* dialog = nullptr;
};

TEST_F(PauseDialogTest, PanelTitleAndButtons) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(PauseDialog::mInstance, dialog);
    EXPECT_EQ(dialog->getParent(), app);
    EXPECT_EQ(dialog->getLocalZOrder(), 1000);
    EXPECT_TRUE(dialog->isCancel());

    engine::Sprite* bg = panel();
    EXPECT_TRUE(shows(bg, img::kBgSetting));
    EXPECT_EQ(bg->getPosition(), engine::Vec2(360, 600));
    const int w = dialog->getPanelWidth();
    const int h = dialog->getPanelHeight();
    EXPECT_EQ(w, static_cast<int>(bg->getContentSize().width));
    EXPECT_EQ(h, static_cast<int>(bg->getContentSize().height));
    ASSERT_GT(w, 0);

    std::vector<engine::Label*> titles = childrenOf<engine::Label>(bg);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->getString(), "PAUSE");
    EXPECT_EQ(titles[0]->getFontFile(), "fonts/Dimbo_Italic.ttf");
    EXPECT_FLOAT_EQ(titles[0]->getFontSize(), 60);
    EXPECT_TRUE(titles[0]->hasFont());
    EXPECT_EQ(titles[0]->getColor(), (engine::Color3B{66, 153, 183}));
    // The half width is an integer division, so a panel 601 wide puts the title at 300, not 300.5.
    // The comparison is exact and has to round the same way.
    EXPECT_EQ(titles[0]->getPosition(), engine::Vec2(static_cast<float>(w / 2), h * 0.8f));

    // With position and anchor both at zero, the button positions below are plain panel
    // coordinates.
    EXPECT_EQ(dialogMenu()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(dialogMenu()->getAnchorPoint(), engine::Vec2(0, 0));
    // The close button is centred on the panel's upper right corner, while the other two sit 15 %
    // of the width either side of the middle.
    EXPECT_EQ(buttonShowing(img::kBtClose)->getPosition(), engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
    EXPECT_EQ(buttonShowing(img::kBtBack)->getPosition(), engine::Vec2(w * 0.35f, h * 0.4f));
    EXPECT_EQ(buttonShowing(img::kBtSoundon)->getPosition(), engine::Vec2(w * 0.65f, h * 0.4f));
}

TEST_F(PauseDialogTest, CloseResumesPhysicsAndActionsWhereTheyStopped) {
    const float stoppedAt = play->mover->getPositionX();
    // A full second of frames goes by without the mover advancing, so the pause holds actions and
    // not just drawing.
    step(60);
    EXPECT_FLOAT_EQ(play->mover->getPositionX(), stoppedAt) << "frozen while paused";

    EXPECT_EQ(effectsStartedDuring([&] { tapButton(65); }), 1) << "the click";
    EXPECT_FALSE(director().isPaused());
    EXPECT_FLOAT_EQ(world()->getSpeed(), 1);
    EXPECT_TRUE(app->getDialogs().empty());
    EXPECT_EQ(app->getChildByTag(BaseAppManager::kDimTag), nullptr);
    EXPECT_EQ(current(), play);
    EXPECT_EQ(app->getTopLayer(), play->getLayer());
    EXPECT_TRUE(play->hasTouchListener()) << "the run has control again";

    step(30);
    // The mover covers one unit a frame, so 30 frames add 30. A jump to make up for the 60 paused
    // frames would give about 90.
    EXPECT_NEAR(play->mover->getPositionX(), stoppedAt + 30, 0.5f) << "on from where it stopped";
    EXPECT_EQ(PauseDialog::mInstance, nullptr) << "the closed panel is gone";
}

TEST_F(PauseDialogTest, BackButtonLeavesOldMenuPlayScreenAndNewMenuInTheStack) {
    // Holds a reference of the test's own, so that the play screen can still be examined whatever
    // the switch releases.
    engine::RefPtr<BaseScreen> keepPlay(play);
    EXPECT_EQ(effectsStartedDuring([&] { tapButton(64); }), 1) << "the click";

    const auto& screens = app->getScreens();
    // Going back does not pop to the old menu: a second menu is pushed on top and the earlier
    // screens stay beneath it.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens.at(0), menu);
    EXPECT_EQ(screens.at(1), play);
    auto* fresh = dynamic_cast<MenuScreen*>(screens.at(2));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, menu);
    EXPECT_EQ(current(), fresh);
    EXPECT_EQ(play->getLayer(), nullptr) << "the play screen stays, without its layer";
    ASSERT_NE(fresh->getLayer(), nullptr);
    EXPECT_EQ(fresh->getLayer()->getPositionX(), 0) << "shown at once";

    EXPECT_TRUE(app->getDialogs().empty());
    EXPECT_EQ(app->getTopLayer(), fresh->getLayer());
    EXPECT_TRUE(fresh->hasKeyListener());
    EXPECT_FALSE(director().isPaused());
    EXPECT_FLOAT_EQ(world()->getSpeed(), 1);
    EXPECT_EQ(currsoundbg, "sound/bg2.mp3");
    EXPECT_TRUE(isPlayingBG()) << "the menu music plays";
    // The closed panel is looked for only after another frame has run.
    step(1);
    EXPECT_EQ(PauseDialog::mInstance, nullptr);
}

TEST_F(PauseDialogTest, BackKeyClosesThePanelAndTheGameStaysPaused) {
    const float stoppedAt = play->mover->getPositionX();
    // The dialog is cancellable, so the key removes it, but it does not pass through the buttons'
    // resume. Physics and director therefore stay stopped.
    pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(app->getDialogs().empty());
    EXPECT_EQ(app->getChildByTag(BaseAppManager::kDimTag), nullptr);
    EXPECT_TRUE(director().isPaused());
    EXPECT_FLOAT_EQ(world()->getSpeed(), 0);
    EXPECT_EQ(app->getScreens().size(), 2u);
    EXPECT_EQ(current(), play);
    // Touch control returns to the play screen even though it is still paused, so the player can
    // open the panel again.
    EXPECT_TRUE(play->hasTouchListener());
    step(60);
    EXPECT_FLOAT_EQ(play->mover->getPositionX(), stoppedAt);
    EXPECT_EQ(PauseDialog::mInstance, nullptr);

    pause();  // the pause button again: a new panel
    EXPECT_EQ(PauseDialog::mInstance, dialog);
    ASSERT_EQ(app->getDialogs().size(), 1u);
    tapButton(65);
    step(30);
    // Measured from the first stop: neither the 60 idle frames nor pausing a second time moved
    // anything.
    EXPECT_NEAR(play->mover->getPositionX(), stoppedAt + 30, 0.5f);
}

TEST_F(PauseDialogTest, SoundButtonTwiceEndsWithMusicVolumeOne) {
    MenuItemLabelEx* sound = buttonShowing(img::kBtSoundon);
    ASSERT_NE(sound, nullptr);
    auto* icon = static_cast<engine::Sprite*>(sound->getLabel());
    // Taken once, since the button stays in place and only the picture of its icon changes.
    const engine::Vec2 at = worldPosition(sound);

    // Switching the sound off starts no click, while switching it on again starts one.
    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 0);
    EXPECT_TRUE(shows(icon, img::kBtSoundoff));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloatForKey("vmusicapp", -1), 0);
    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 1);
    EXPECT_TRUE(shows(icon, img::kBtSoundon));
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloatForKey("vmusicapp", -1), 1);
    EXPECT_EQ(app->getDialogs().size(), 1u) << "the panel stays open";
    EXPECT_TRUE(director().isPaused());
}

}  // namespace
