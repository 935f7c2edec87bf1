// The keyboard's and the gamepad's controls in the game itself: the host turns them into touches
// on the buttons GameControls finds and into the steering finger's drag.
#include "desktop/GameControls.h"

#include <gtest/gtest.h>

#include "app/ScreenCatalog.h"
#include "engine/host/HostControls.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/models/MainPlaneModel.h"
#include "menus/MenuFixture.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"

namespace {

using engine::HostControl;
using Source = engine::HostControls::Source;

class GameControlsTest : public menutest::MenuTest {
protected:
    GameControlsTest() {
        controls.setTargets(&targets);
        app->startApp();
        step(100);  // past the splash, and the menu takes touches
    }

    // Down and up a frame apart, as a quick key press.
    void press(HostControl control, Source source = {Source::kKeyboard, 40}) {
        controls.control(source, control, true);
        step(1);
        controls.control(source, control, false);
        step(2);
    }
    void hold(HostControl control, bool down) { controls.control({Source::kKeyboard, 80}, control, down); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            controls.beginFrame(testsupport::GameHarness::kFrameDt);
            step(1);
        }
    }
    PlayScreen* play() const { return dynamic_cast<PlayScreen*>(current()); }
    void startARun() {
        app->switchScreen(ScreenCatalog::makePlay());
        step(5);
        ASSERT_TRUE(play() && play()->getState() == PlayScreen::kStatePlaying);
    }
    bool pausePanelOpen() const {
        return !app->getDialogs().empty() && dynamic_cast<PauseDialog*>(app->getDialogs().back()) != nullptr;
    }
    MainPlaneModel* plane() const {
        for (engine::Node* child : currentLayer()->getChildren()) {
            if (auto* found = dynamic_cast<MainPlaneModel*>(child)) return found;
        }
        return nullptr;
    }

    desktop::GameControls targets;
    engine::HostControls controls;
};

TEST_F(GameControlsTest, EnterOnTheMenuPressesPlay) {
    ASSERT_NE(dynamic_cast<MenuScreen*>(current()), nullptr);
    EXPECT_EQ(targets.pauseButton(), std::nullopt);
    press(HostControl::MainButton);
    EXPECT_NE(play(), nullptr);
}

TEST_F(GameControlsTest, PauseKeysPauseTheRunAndResumeItFromThePanel) {
    startARun();
    for (const int key : {19 /* P */, 44 /* Space */}) {
        press(HostControl::Pause, {Source::kKeyboard, key});
        EXPECT_TRUE(pausePanelOpen()) << key;
        EXPECT_TRUE(director().isPaused());
        press(HostControl::Pause, {Source::kKeyboard, key});
        EXPECT_FALSE(pausePanelOpen()) << key;
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(GameControlsTest, EnterOnThePausePanelResumesTheRun) {
    startARun();
    press(HostControl::Pause, {3, 6});  // a gamepad's Start
    ASSERT_TRUE(pausePanelOpen());
    press(HostControl::MainButton);
    EXPECT_FALSE(pausePanelOpen());
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(play()->getState(), PlayScreen::kStatePlaying);
}

TEST_F(GameControlsTest, EnterGivesTheQuitQuestionItsAcceptingAnswer) {
    app->confirmQuit();
    step(2);
    ASSERT_FALSE(app->getDialogs().empty());
    press(HostControl::MainButton);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(GameControlsTest, ArrowsSteerThePlaneInARunAndNothingOnTheMenu) {
    hold(HostControl::SteerLeft, true);
    frames(10);
    EXPECT_NE(dynamic_cast<MenuScreen*>(current()), nullptr) << "no button was pressed on the way";
    EXPECT_FALSE(controls.steeringFinger().isDown());
    hold(HostControl::SteerLeft, false);

    startARun();
    const float startX = plane()->getPositionX();
    hold(HostControl::SteerLeft, true);
    frames(11);  // the first frame puts the finger down and moves it; the game applies it a frame on
    hold(HostControl::SteerLeft, false);
    frames(5);
    // A finger's drag moves the plane by one and a half times its length.
    const float expected = 11 * engine::SteeringFinger::kSpeed * testsupport::GameHarness::kFrameDt * 1.5f;
    EXPECT_NEAR(startX - plane()->getPositionX(), expected, 1.0f);
    EXPECT_FALSE(controls.steeringFinger().isDown());
}

}  // namespace
