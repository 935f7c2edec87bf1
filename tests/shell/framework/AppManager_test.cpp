/*
 * Covers what the application manager keeps in the settings store: best score, volumes and player
 * level, along with the sound switch and quitting. startApp() reads the stored values, so a test
 * that prepares settings writes them first. Later changes are checked both through the manager and
 * in the store.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "resources/PlayerModel.h"
#include "resources/SoundIds.h"
#include "engine/platform/Settings.h"
#include "shell/framework/ShellFixture.h"
#include "resources/AudioPlayback.h"

using shelltest::ShellTest;

namespace {
engine::Settings& settings() { return engine::Settings::instance(); }
}

TEST_F(ShellTest, FirstLaunchDefaults) {
    app->startApp();
    EXPECT_EQ(app->getHScore(), 0);
    EXPECT_FLOAT_EQ(app->getValueMusic(), 0.8f);
    EXPECT_FLOAT_EQ(app->getValueEff(), 1.0f);
    EXPECT_EQ(app->getPlayer()->getLevel(), 1);
    EXPECT_EQ(app->getPlayer()->getCoin(), 0);
    EXPECT_TRUE(app->soundIsPlay());
    EXPECT_TRUE(log.contains("Can't not find static method")) << "no JVM: the device id lookup is logged and skipped";
}

TEST_F(ShellTest, StoredValuesAreReadAtStartUp) {
    settings().setIntegerForKey("key_save_hscore", 420);
    // A stored zero must count as a real value and not be replaced by the first-launch default of
    // 0.8.
    settings().setFloatForKey("vmusicapp", 0.0f);
    settings().setIntegerForKey("p_level", 7);
    app->startApp();
    EXPECT_EQ(app->getHScore(), 420);
    EXPECT_FLOAT_EQ(app->getValueMusic(), 0.0f);
    EXPECT_EQ(app->getPlayer()->getLevel(), 7);
}

TEST_F(ShellTest, BestScoreIsWrittenOnlyWhenBeaten) {
    app->startApp();
    app->setHScore(50);
    EXPECT_EQ(settings().getIntegerForKey("key_save_hscore", -1), 50);
    settings().setIntegerForKey("key_save_hscore", 7);  // a marker: an equal score must not write
    app->setHScore(50);
    EXPECT_EQ(settings().getIntegerForKey("key_save_hscore", -1), 7);
    app->setHScore(49);
    // The manager compares against its own copy of 50, not against the marker 7 in the store, so
    // 49 changes nothing.
    EXPECT_EQ(app->getHScore(), 50);
    app->setHScore(51);
    EXPECT_EQ(settings().getIntegerForKey("key_save_hscore", -1), 51);
}

TEST_F(ShellTest, SoundSwitchStoresMusicVolumeAndRestartsTheRememberedTrack) {
    app->startApp();
    const std::string track = std::string(GW_ASSETS_DIR) + "/sound/bg2.mp3";
    playSoundBg(track);
    app->setSoundOn_Off(false);
    EXPECT_FALSE(app->soundIsPlay());
    EXPECT_FLOAT_EQ(settings().getFloatForKey("vmusicapp", -1), 0.0f);
    EXPECT_FALSE(isPlayingBG());

    // The same argument now switches the sound back on: the call flips the current state whatever
    // it is given. The music volume returns as 1.0, not as the 0.8 it had before.
    app->setSoundOn_Off(false);
    EXPECT_TRUE(app->soundIsPlay());
    EXPECT_FLOAT_EQ(settings().getFloatForKey("vmusicapp", -1), 1.0f);
    EXPECT_TRUE(isPlayingBG());
    EXPECT_FLOAT_EQ(app->getValueEff(), 1.0f) << "the switch never touches the effect volume";
}

TEST_F(ShellTest, EffectsNeedTheSoundSwitch) {
    app->startApp();
    app->setSoundOn_Off(false);
    log.clear();
    app->playSoundEff(snd::kClick2, false);
    // Id 0 stands for no sound started.
    EXPECT_EQ(playSoundEffect("", false), 0u);  // nothing was started through the gate either
    app->setSoundOn_Off(false);
    EXPECT_TRUE(app->soundIsPlay());
}

TEST_F(ShellTest, QuitEndsTheMainLoop) {
    // Works without startApp() having been called.
    app->quitApp();
    EXPECT_TRUE(director().isEnded());
}
