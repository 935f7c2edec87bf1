/*
 * Checks the sound functions against the real audio engines, using short-lived WAV files written
 * into a temporary directory. Volumes come from a source object the test controls, and each start
 * asks it first: a volume below 0.05 keeps the sound from starting. The remembered background
 * track in currsoundbg is separate from what the engine is playing, and most of the tests follow
 * how the two drift apart and meet again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundPlayer.h"
#include "resources/AudioPlayback.h"
#include "resources/AudioVolumeSource.h"
#include "tests/support/TempDir.h"

namespace {

// Stands in for the game's volume settings. Both volumes start at 1, so nothing is held back until
// a test lowers one.
struct Volumes : AudioVolumeSource {
    float getValueMusic() const override { return music; }
    float getValueEff() const override { return effects; }
    float music = 1.f;
    float effects = 1.f;
};

// A mono 16-bit tone, long enough to be still playing while a test looks.
void writeWav(const std::filesystem::path& path, double seconds) {
    // At this rate 20 seconds are 441000 samples, or 882000 bytes of data, and the RIFF size field
    // holds 882036.
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV fields are little-endian, so this needs a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second, 2
    // bytes per frame and 16 bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    // The amplitude of 8000 fits a signed 16-bit sample. The cast passes through int16_t first
    // because a negative double cannot be converted straight to an unsigned type.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class AudioPlayback : public ::testing::Test {
protected:
    static constexpr const char* kTrack = "sound/bg.wav";
    static constexpr const char* kOther = "sound/bg2.wav";
    static constexpr const char* kShortName = "a.w";  // 3 characters: volume changes leave it alone

    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "sound");
        for (const char* name : {kTrack, kOther, kShortName}) writeWav(dir.path() / name, 20);
        // Track names are relative, so they are found only through this search path.
        engine::FileUtils::instance().setSearchPaths({dir.withSlash()});
        setAudioVolumeSource(&volumes);
    }
    void TearDown() override {
        // The audio engine outlives each test, so sounds left running would disturb the next one.
        stopSoundBg();
        stopSoundEffect();
        // The source points at a member of this fixture, so it must be taken back before that
        // member is destroyed.
        setAudioVolumeSource(nullptr);
    }

    // What AppManager::setValueM does: the volume first, then the audio call.
    void changeMusicVolume(float v) {
        volumes.music = v;
        setValueMusic(v);
    }

    engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

    testsupport::TempDir dir;
    Volumes volumes;
};

TEST_F(AudioPlayback, GateOpensAtFiveHundredths) {
    // The limit itself counts as on: 0.0499 is still off and 0.05 is on.
    const std::pair<float, bool> cases[] = {{0.f, false}, {0.04f, false}, {0.0499f, false}, {0.05f, true}, {1.f, true}};
    for (const auto& [volume, on] : cases) EXPECT_EQ(isVolumeOn(volume), on) << volume;
}

TEST_F(AudioPlayback, MusicOffRemembersTheTrackAndVolumeOnStartsIt) {
    volumes.music = 0.04f;
    playSoundBg(kTrack);
    // The name is kept even though the gate held the music back, which is what lets the later
    // volume change start it.
    EXPECT_EQ(currsoundbg, kTrack);
    EXPECT_FALSE(isPlayingBG());
    EXPECT_EQ(audio().backgroundMusicPath(), "");

    changeMusicVolume(1.0f);
    EXPECT_TRUE(isPlayingBG());
    EXPECT_EQ(audio().backgroundMusicPath(), kTrack);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
}

TEST_F(AudioPlayback, VolumeAtTheGatePlays) {
    volumes.music = 0.05f;
    playSoundBg(kTrack);
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(AudioPlayback, VolumeOnRestartsEvenAPausedTrack) {
    playSoundBg(kTrack);
    pauseSoundBG();
    EXPECT_FALSE(isPlayingBG());
    changeMusicVolume(1.0f);  // a restart from the start, not a resume
    EXPECT_TRUE(isPlayingBG());
    EXPECT_EQ(audio().backgroundMusicPath(), kTrack);
}

TEST_F(AudioPlayback, VolumeOffStopsButKeepsTheTrack) {
    playSoundBg(kTrack);
    changeMusicVolume(0.f);
    EXPECT_FALSE(isPlayingBG());
    EXPECT_EQ(audio().backgroundMusicPath(), "") << "the track's data is released";
    // Turning the volume down stops the music but keeps the name, so raising it to 0.8 finds
    // something to start.
    EXPECT_EQ(currsoundbg, kTrack);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.f);
    changeMusicVolume(0.8f);
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(AudioPlayback, AfterStopSoundBgAVolumeChangeStartsNothing) {
    playSoundBg(kTrack);
    stopSoundBg();
    // Unlike a volume of 0, this stop forgets the track, so the change below has nothing to
    // restart.
    EXPECT_EQ(currsoundbg, "");
    changeMusicVolume(1.0f);
    EXPECT_FALSE(isPlayingBG());
}

TEST_F(AudioPlayback, ShortTrackNamesAreNeverStoppedOrRestartedByVolume) {
    playSoundBg(kShortName);
    ASSERT_TRUE(isPlayingBG());
    changeMusicVolume(0.f);
    // A longer name would have been stopped here, as the volume-off test shows.
    EXPECT_TRUE(isPlayingBG());
    EXPECT_EQ(currsoundbg, kShortName);
}

TEST_F(AudioPlayback, PlayMusicFollowsTheEffectVolumeAndKeepsTheRememberedTrack) {
    volumes.music = 0.f;
    // With the music volume at 0 this just stores the name, leaving the engine free for playMusic.
    playSoundBg(kTrack);
    volumes.effects = 0.01f;
    playMusic(kOther);
    EXPECT_FALSE(isPlayingBG());
    volumes.effects = 1.f;
    playMusic(kOther);
    EXPECT_TRUE(isPlayingBG());
    EXPECT_EQ(audio().backgroundMusicPath(), kOther);
    // playMusic replaces what the engine plays but not the remembered name, so a later volume
    // change would go back to kTrack.
    EXPECT_EQ(currsoundbg, kTrack);
}

TEST_F(AudioPlayback, EffectsAreGatedByTheEffectVolume) {
    volumes.effects = 0.04f;
    // A handle of 0 means that nothing was started.
    EXPECT_EQ(playSoundEffect(kTrack, false), 0u);
    volumes.effects = 1.f;
    // Looped, so it cannot end by itself and only the stop can make the check below pass.
    const unsigned handle = playSoundEffect(kTrack, true);
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(handle));
    stopSoundEffect(handle);
    EXPECT_FALSE(audio().isEffectPlaying(handle));

    const unsigned a = playSoundEffect(kTrack, false), b = playSoundEffect(kOther, false);
    // Without a handle the call stops all effects, so both must be silent.
    stopSoundEffect();
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_FALSE(audio().isEffectPlaying(b));
    setValueEff(0.3f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.3f);
}

TEST_F(AudioPlayback, PauseAndResumeTheMusic) {
    playSoundBg(kTrack);
    pauseSoundBG();
    EXPECT_FALSE(isPlayingBG());
    resumeSoundBG();
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(AudioPlayback, PlaySoundNewStopsWhatTheSecondEngineWasPlaying) {
    engine::SoundPlayer& player = engine::SoundPlayer::getInstance();
    // This engine is separate from the one behind playSoundBg. The sound loops, so if it is gone
    // afterwards, playSoundNew stopped it.
    const unsigned earlier = player.play(kOther, true);
    ASSERT_TRUE(player.isPlaying(earlier));
    playSoundNew(kTrack);
    EXPECT_FALSE(player.isPlaying(earlier));
    // The player is shared between tests, so it is emptied here.
    player.stopAll();
}

TEST_F(AudioPlayback, WithoutAVolumeSourceNothingStarts) {
    setAudioVolumeSource(nullptr);
    playSoundBg(kTrack);
    EXPECT_FALSE(isPlayingBG());
    // With no source to ask, the gate stays shut for music and effects alike, but the track name
    // is still stored.
    EXPECT_EQ(playSoundEffect(kTrack, false), 0u);
    EXPECT_EQ(currsoundbg, kTrack);
}

}  // namespace
