// The sound switch across a restart: it is not stored, the music volume is, and the two must agree
// when the game starts again.
#include "engine/platform/Settings.h"
#include "engine/ui/Menu.h"
#include "menus/MenuFixture.h"
#include "resources/AudioPlayback.h"
#include "resources/ImageIds.h"
#include "resources/SoundIds.h"
#include "screens/MenuScreen.h"
#include "ui/MenuItemLabelEx.h"

namespace {

using menutest::childrenOf;
using menutest::shows;

class SoundSwitchRestartTest : public menutest::MenuTest {
protected:
    // The menu as the start-up sequence shows it, after the splash second.
    void startToMenu() {
        app->startApp();
        stepSeconds(1.5f);
        ASSERT_NE(dynamic_cast<MenuScreen*>(current()), nullptr);
    }
    MenuItemLabelEx* soundButton() const {
        for (engine::Menu* menu : childrenOf<engine::Menu>(currentLayer())) {
            for (MenuItemLabelEx* item : childrenOf<MenuItemLabelEx>(menu)) {
                auto* icon = static_cast<engine::Sprite*>(item->getLabel());
                if (shows(icon, img::kBtSoundon) || shows(icon, img::kBtSoundoff)) return item;
            }
        }
        return nullptr;
    }
    engine::Sprite* soundIcon() const { return static_cast<engine::Sprite*>(soundButton()->getLabel()); }
    static engine::Settings& settings() { return engine::Settings::instance(); }
};

TEST_F(SoundSwitchRestartTest, AStoredMusicVolumeOfZeroStartsWithSoundOffAndOneTapTurnsAllOn) {
    settings().setFloatForKey(AppManager::kKeyMusicVolume, 0);  // how the last run left the switch
    startToMenu();
    ASSERT_NE(soundButton(), nullptr);
    EXPECT_FALSE(app->soundIsPlay());
    EXPECT_TRUE(shows(soundIcon(), img::kBtSoundoff));
    EXPECT_FALSE(isPlayingBG());
    EXPECT_EQ(effectsStartedDuring([&] { app->playSoundEff(snd::kClick2, false); }), 0);
    EXPECT_FLOAT_EQ(settings().getFloatForKey(AppManager::kKeyMusicVolume, -1), 0) << "start-up writes nothing";

    const engine::Vec2 at = menutest::worldPosition(soundButton());
    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 1) << "the click of switching on";
    EXPECT_TRUE(app->soundIsPlay());
    EXPECT_TRUE(shows(soundIcon(), img::kBtSoundon));
    EXPECT_TRUE(isPlayingBG());
    EXPECT_EQ(currsoundbg, "sound/bg2.mp3");
    EXPECT_EQ(effectsStartedDuring([&] { app->playSoundEff(snd::kClick2, false); }), 1);
    EXPECT_FLOAT_EQ(settings().getFloatForKey(AppManager::kKeyMusicVolume, -1), 1);
}

}  // namespace
