/*
 * Plays generated tones through SDL's dummy driver to check background music, effects and the
 * separate SoundPlayer. Each test gets its own folder of sound files, but the engine and the
 * player are process-wide singletons, so the fixture stops whatever a test left playing. Sounds
 * are followed through the handles that play calls return, where 0 means that nothing was started.
 * Natural endings are awaited by polling, and some tests use the end of one sound as the clock for
 * another. The device test runs in its own process because it needs a device that has not been
 * opened yet.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "AudioTestFiles.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SoundPlayer.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    // The 3000 ms tone outlasts the immediate checks made on it, while the 150 ms tone is short
    // enough to wait for. The broken file exists and can be read, so it fails at decoding and not
    // at lookup.
    void SetUp() override {
        files.writeTone("sound/bg.wav", 3000ms);
        files.writeTone("sound/short.wav", 150ms);
        files.writeBytes("sound/broken.mp3", "this is not a sound file at all");
    }
    // Runs before the members are destroyed, so the sounds are stopped while the object that owns
    // their folder still exists.
    void TearDown() override {
        audio.stopAllEffects();
        audio.stopBackgroundMusic(true);
        engine::SoundPlayer::getInstance().stopAll();
    }

    // Must stay declared before audio. Members are initialized in order, so the dummy driver and
    // the search path are set before the fixture asks for the engine.
    audiotest::AudioTestFiles files;
    AudioEngine& audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, BackgroundMusicPlaysPausesResumesAndStops) {
    audio.playBackgroundMusic("sound/bg.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "sound/bg.wav");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // The argument decides whether the track is released: with false the path survives the stop,
    // with true, as further down, it becomes empty.
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "sound/bg.wav") << "kept loaded for the next play";
    audio.playBackgroundMusic("sound/bg.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, MusicPlayedOnceEndsWhileLoopingMusicGoesOn) {
    audio.playBackgroundMusic("sound/short.wav", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(testsupport::eventually([&] { return !audio.isBackgroundMusicPlaying(); }));

    // A one-shot effect of the same track, started after the music, has played it through when it
    // ends: the music has reached its end by then and goes on.
    audio.playBackgroundMusic("sound/short.wav", true);
    const unsigned trackLength = audio.playEffect("sound/short.wav");
    // Without this check a sound that never started would end the wait at once, and the last
    // expectation would prove nothing about looping.
    ASSERT_TRUE(audio.isEffectPlaying(trackLength));
    ASSERT_TRUE(testsupport::eventually([&] { return !audio.isEffectPlaying(trackLength); }));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, PreloadedMusicIsReplacedByAnotherTrack) {
    audio.preloadBackgroundMusic("sound/bg.wav");
    EXPECT_EQ(audio.backgroundMusicPath(), "sound/bg.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Replaces the preloaded track without a stop in between; both the path and the playing state
    // have to follow the new one.
    audio.playBackgroundMusic("sound/short.wav", true);
    EXPECT_EQ(audio.backgroundMusicPath(), "sound/short.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    struct Case {
        float set;
        float expected;
    };
    // Values inside the range come back unchanged, while 1.5 becomes 1 and -0.2 becomes 0. Music
    // and effects are set to the same value but read back separately.
    for (const Case c : {Case{0.8f, 0.8f}, Case{1.5f, 1.f}, Case{-0.2f, 0.f}, Case{0.05f, 0.05f}}) {
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.expected) << c.set;
    }
}

TEST_F(AudioEngineTest, EffectsGetDistinctHandlesAndStopOneByOne) {
    // Both effects play the same file at the same time, so a handle has to identify one playing
    // sound and not the file.
    const unsigned first = audio.playEffect("sound/bg.wav", true);
    const unsigned second = audio.playEffect("sound/bg.wav", false, 1.f, -1.f, 0.5f);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));

    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(AudioEngineTest, OneShotEffectEndsAndLoopingEffectGoesOn) {
    // Started together: when the one-shot has ended, the looping one has reached its end too.
    const unsigned looping = audio.playEffect("sound/short.wav", true);
    const unsigned once = audio.playEffect("sound/short.wav");
    ASSERT_TRUE(audio.isEffectPlaying(once));
    ASSERT_TRUE(testsupport::eventually([&] { return !audio.isEffectPlaying(once); }));
    EXPECT_TRUE(audio.isEffectPlaying(looping));
}

TEST_F(AudioEngineTest, StaleHandleDoesNotStopTheSoundThatReusedItsChannel) {
    const unsigned old = audio.playEffect("sound/bg.wav");
    audio.stopAllEffects();
    const unsigned current = audio.playEffect("sound/bg.wav");
    // If handles were plain channel numbers, the second play could return the old value again and
    // the stale stop below would silence it.
    ASSERT_NE(current, old);
    audio.stopEffect(old);
    EXPECT_TRUE(audio.isEffectPlaying(current));
}

TEST_F(AudioEngineTest, PauseAndResumeAllEffects) {
    const unsigned a = audio.playEffect("sound/bg.wav", true);
    const unsigned b = audio.playEffect("sound/bg.wav", true);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_TRUE(audio.isEffectPaused(b));
    // A paused effect does not count as playing, so a caller has to ask both questions to tell
    // paused from ended.
    EXPECT_FALSE(audio.isEffectPlaying(a));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isEffectPaused(a));
}

TEST_F(AudioEngineTest, MoreEffectsThanChannelsReplaceTheOldest) {
    std::vector<unsigned> handles;
    // The inclusive bound starts one effect more than there are channels: with 8 channels it would
    // be 9. They all loop, so none can end by itself and free a channel. Only the first handle has
    // to give way, which is why handles[1] is checked as well as the last.
    for (int i = 0; i <= engine::AudioDevice::kEffectChannels; ++i) handles.push_back(audio.playEffect("sound/bg.wav", true));
    EXPECT_FALSE(audio.isEffectPlaying(handles.front()));
    EXPECT_TRUE(audio.isEffectPlaying(handles.back()));
    EXPECT_TRUE(audio.isEffectPlaying(handles[1]));
}

TEST_F(AudioEngineTest, UnloadingAnEffectStopsItAndPreloadKeepsItReady) {
    audio.preloadEffect("sound/bg.wav");
    const unsigned handle = audio.playEffect("sound/bg.wav", true, 1.5f);
    ASSERT_NE(handle, 0u);
    // Unloading takes the sound data away, so an effect still playing from it has to stop first,
    // even a looping one.
    audio.unloadEffect("sound/bg.wav");
    EXPECT_FALSE(audio.isEffectPlaying(handle));
    EXPECT_NE(audio.playEffect("sound/bg.wav"), 0u) << "loads again after unloading";
}

TEST_F(AudioEngineTest, PitchedEffectsPlay) {
    for (const float pitch : {0.5f, 0.75f, 2.f, 3.f}) {
        const unsigned handle = audio.playEffect("sound/bg.wav", false, pitch);
        EXPECT_NE(handle, 0u) << pitch;
        EXPECT_TRUE(audio.isEffectPlaying(handle)) << pitch;
    }
}

TEST_F(AudioEngineTest, MissingOrBrokenFilesLogOneLineAndPlayNothing) {
    struct Case {
        const char* path;
        const char* logged;
    };
    for (const Case c : {Case{"sound/none.mp3", "cannot find \"sound/none.mp3\""},
                         Case{"sound/broken.mp3", "cannot decode \"sound/broken.mp3\""}}) {
        SCOPED_TRACE(c.path);
        {
            // Each entry point gets its own capture in its own scope, so the count of one line
            // belongs to that call alone and a failure logged twice would show.
            testsupport::LogCapture log;
            EXPECT_EQ(audio.playEffect(c.path), 0u);
            EXPECT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(c.logged));
        }
        {
            testsupport::LogCapture log;
            audio.playBackgroundMusic(c.path, true);
            EXPECT_FALSE(audio.isBackgroundMusicPlaying());
            EXPECT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(c.logged));
        }
        {
            testsupport::LogCapture log;
            EXPECT_EQ(engine::SoundPlayer::getInstance().play(c.path), 0u);
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
}

TEST_F(AudioEngineTest, SoundPlayerStopsOnlyItsOwnSounds) {
    engine::SoundPlayer& player = engine::SoundPlayer::getInstance();
    const unsigned effect = audio.playEffect("sound/bg.wav", true);
    audio.playBackgroundMusic("sound/bg.wav", true);
    const unsigned first = player.play("sound/bg.wav", true, 0.5f);
    const unsigned second = player.play("sound/bg.wav");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_TRUE(player.isPlaying(first));

    player.stopAll();
    // Started before the old handles are checked, so that a new sound taking over a freed channel
    // cannot make first or second look alive again.
    const unsigned again = player.play("sound/short.wav", false, 1.f);
    EXPECT_FALSE(player.isPlaying(first));
    EXPECT_FALSE(player.isPlaying(second));
    EXPECT_TRUE(player.isPlaying(again));
    EXPECT_TRUE(audio.isEffectPlaying(effect));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(testsupport::eventually([&] { return !player.isPlaying(again); }));
}

TEST_F(AudioEngineTest, AudioEngineStopAllLeavesSoundPlayerAlone) {
    engine::SoundPlayer& player = engine::SoundPlayer::getInstance();
    const unsigned sound = player.play("sound/bg.wav", true);
    audio.playEffect("sound/bg.wav", true);
    audio.stopAllEffects();
    EXPECT_TRUE(player.isPlaying(sound));
    // Stops a single sound by its handle, after showing that the engine's stopAllEffects() did not
    // reach it.
    player.stop(sound);
    EXPECT_FALSE(player.isPlaying(sound));
}

// Runs in a fresh process so that the device is opened there for the first time.
TEST(AudioDevice, UnknownDriverFallsBackToTheDummyDriver) {
    // The threadsafe style starts the test binary again for the child, so the device singleton
    // there has not been touched by earlier tests. The fast style would fork this process with its
    // current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child folds its three conditions into the exit code, because an expectation that fails
    // in the child would not be counted in the parent. Code 0 means that the device opened, the
    // fallback was logged and the dummy driver is in use.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            testsupport::LogCapture log;
            const bool open = engine::AudioDevice::instance().ensureOpen();
            const bool fellBack = log.contains("using the dummy driver");
            std::exit(open && fellBack && engine::AudioDevice::instance().driverName() == "dummy" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
