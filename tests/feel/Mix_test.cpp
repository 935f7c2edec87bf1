// The game's mix rendered offline through the engine's real mixer (SDL's disk driver, run faster
// than real time): the busiest boss fight never reaches full scale, peaks at most at -1 dBFS and
// is about as loud as the music alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "resources/SoundIds.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * sizeof(std::int16_t);
constexpr int kSeconds = 30;

// Every sound a boss fight can play: the plane's volleys, the boss's and the flies' shots, hits,
// deaths, items and the laser.
constexpr int kFightEffects[] = {
    snd::kBullet1,    snd::kBullet3,  snd::kBullet4, snd::kBullet5,  snd::kBullet7,     snd::kBullet8,
    snd::kBulletCommon, snd::kBulletB, snd::kBulletMain, snd::kBulletR, snd::kEatBoss, snd::kEatItem,
    snd::kFlyDie,     snd::kInitItem, snd::kMainDie, snd::kSkillLaser, snd::kSoundBatDie,
};

struct Levels {
    double peakDb = 0;
    double rmsDb = 0;
    long fullScale = 0;
};

Levels measure(const std::vector<std::int16_t>& samples) {
    Levels levels;
    double sum = 0;
    int peak = 0;
    for (const std::int16_t s : samples) {
        const int size = std::abs(static_cast<int>(s));
        peak = std::max(peak, size);
        levels.fullScale += size >= 32767;
        sum += static_cast<double>(s) * s;
    }
    levels.peakDb = 20 * std::log10(std::max(peak, 1) / 32768.0);
    levels.rmsDb = 10 * std::log10(std::max(sum / static_cast<double>(samples.size()), 1.0) / (32768.0 * 32768.0));
    return levels;
}

class MixTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Before the device opens: its output goes to a file, a buffer every millisecond.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        engine::FileUtils::instance().setSearchPaths({GW_ASSETS_DIR});
        ASSERT_TRUE(engine::AudioDevice::instance().ensureOpen());
        ASSERT_EQ(engine::AudioDevice::instance().driverName(), "disk");
        audio.setBackgroundMusicVolume(1);
        audio.setEffectsVolume(1);
    }
    void TearDown() override {
        audio.stopAllEffects();
        audio.stopBackgroundMusic(true);
    }

    // The capture's size in bytes, once it has grown past `bytes`.
    std::uintmax_t waitForCapture(std::uintmax_t bytes) const {
        std::uintmax_t size = 0;
        const bool grown = testsupport::eventually([&] {
            std::error_code error;
            size = std::filesystem::file_size(capture, error);
            return !error && size >= bytes;
        });
        EXPECT_TRUE(grown) << "the capture stopped growing";
        return grown ? size : bytes;
    }
    // `seconds` of output from `start` (a byte offset), skipping the first quarter second.
    std::vector<std::int16_t> captured(std::uintmax_t start, int seconds) const {
        const std::uintmax_t from = start + kBytesPerSecond / 4;
        std::vector<std::int16_t> samples(seconds * kBytesPerSecond / sizeof(std::int16_t));
        std::ifstream in(capture, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        return samples;
    }
    // Plays `seconds` more and gives the offset where they started.
    std::uintmax_t playFor(int seconds) const {
        const std::uintmax_t start = waitForCapture(0);
        waitForCapture(start + (seconds + 1) * kBytesPerSecond);
        return start;
    }

    testsupport::TempDir dir;
    std::filesystem::path capture = dir.path() / "capture.raw";
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
};

TEST_F(MixTest, TheBusiestFightNeverClipsAndIsAsLoudAsTheMusicAlone) {
    audio.playBackgroundMusic(snd::kTable[snd::kBg].path, true);
    const std::uintmax_t musicStart = playFor(kSeconds);
    // Every effect at once and each again as soon as it ends, started together so their
    // attacks stack.
    for (const int effect : kFightEffects) ASSERT_NE(audio.playEffect(snd::kTable[effect].path, true), 0u);
    const std::uintmax_t fightStart = playFor(kSeconds);

    const Levels music = measure(captured(musicStart, kSeconds));
    const Levels fight = measure(captured(fightStart, kSeconds));
    std::printf("music alone: peak %.2f dBFS, rms %.2f dBFS, %ld at full scale\n", music.peakDb, music.rmsDb, music.fullScale);
    std::printf("busiest fight: peak %.2f dBFS, rms %.2f dBFS, %ld at full scale\n", fight.peakDb, fight.rmsDb, fight.fullScale);
    EXPECT_GT(music.rmsDb, -30) << "the music was captured";
    EXPECT_EQ(fight.fullScale, 0);
    EXPECT_LE(fight.peakDb, -1.0);
    EXPECT_GE(fight.rmsDb, music.rmsDb - 2);
}

}  // namespace
