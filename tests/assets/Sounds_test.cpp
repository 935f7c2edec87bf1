// Sounds: every path is an MP3 at 44.1 kHz; the two music tracks are seamless loops of 30 s or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "assets/AssetReaders.h"
#include "resources/SoundIds.h"

using namespace assettest;

namespace {

// Returns the largest magnitude over all samples, whatever their channel, and 0 for an empty list.
// Each sample is widened first because the magnitude of -32768 does not fit in a short.
int peak(const std::vector<short>& samples) {
    int largest = 0;
    for (short s : samples) {
        largest = std::max(largest, std::abs(static_cast<int>(s)));
    }
    return largest;
}

// Splits the table for the two playback tests: these two paths are checked as loops, and every
// other path as a short effect.
bool isMusic(const std::string& path) { return path == "sound/bg.mp3" || path == "sound/bg2.mp3"; }

}  // namespace

TEST(Sounds, EveryPathIsCleanMpeg1Layer3At44100WithAGaplessInfoFrame) {
    for (const auto& [id, path] : snd::kTable) {
        SCOPED_TRACE(path);
        const Bytes bytes = readBytes(assetsDir() / path);
        // Also protects the 200-byte slice taken from the front of the file below.
        ASSERT_GT(bytes.size(), 400u);
        const Mp3Frames frames = scanFrames(bytes);
        EXPECT_TRUE(frames.allMpeg1Layer3At44100);
        EXPECT_GT(frames.frames, 2);
        // The first frame carries the encoder delay and padding that let the decoder trim exactly.
        const std::string head(bytes.begin(), bytes.begin() + 200);
        EXPECT_NE(head.find("Info"), std::string::npos);
    }
}

TEST(Sounds, EffectsAreShortAudibleAndUnclipped) {
    for (const auto& [id, path] : snd::kTable) {
        if (isMusic(path)) {
            continue;
        }
        SCOPED_TRACE(path);
        const std::optional<DecodedSound> sound = decodeMp3(assetsDir() / path);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->rate, 44100);
        // The samples of all channels are interleaved in one list, so dividing by the channel
        // count gives frames: 88200 stereo samples are 44100 frames, or one second.
        const double seconds = static_cast<double>(sound->samples.size()) / sound->channels / 44100.0;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 3.0);
        EXPECT_GT(peak(sound->samples), 6000);
        // Full scale is 32767, so a peak below 32700 shows that no sample was cut off at the
        // limit.
        EXPECT_LT(peak(sound->samples), 32700);
    }
}

TEST(Sounds, MusicLoopsRunThirtySecondsAndJoinWithoutAClick) {
    for (const char* path : {"sound/bg.mp3", "sound/bg2.mp3"}) {
        SCOPED_TRACE(path);
        const std::optional<DecodedSound> sound = decodeMp3(assetsDir() / path);
        ASSERT_TRUE(sound.has_value());
        // Fatal because the index arithmetic below assumes two interleaved samples per frame.
        ASSERT_EQ(sound->channels, 2);
        EXPECT_EQ(sound->rate, 44100);
        const size_t frames = sound->samples.size() / 2;
        EXPECT_GE(frames, 30u * 44100u);
        // Gapless decoding gives back exactly the whole seconds that were encoded: no padding to hear.
        EXPECT_EQ(frames % 44100u, 0u);
        for (size_t channel = 0; channel < 2; ++channel) {
            std::vector<int> steps;
            for (size_t i = 1; i < frames; ++i) {
                steps.push_back(std::abs(sound->samples[i * 2 + channel] - sound->samples[(i - 1) * 2 + channel]));
            }
            std::sort(steps.begin(), steps.end());
            // Takes the step that 99.9 percent of the sorted steps do not exceed. For 1323000
            // frames there are 1322999 steps and the index is 1321676, which leaves 1322 steps
            // above it, so a few sharp attacks do not raise the limit.
            const int typical = steps[steps.size() * 999 / 1000];
            // Measures the jump heard when the loop wraps, from the channel's last sample back to
            // its first.
            const int join = std::abs(sound->samples[channel] - sound->samples[(frames - 1) * 2 + channel]);
            EXPECT_LE(join, typical) << "the jump from the last sample to the first stands out";
            // Neither end fades to silence: the loop plays on through the join.
            double energy = 0;
            for (size_t i = 0; i < 2205; ++i) {
                energy += std::pow(sound->samples[i * 2 + channel], 2) + std::pow(sound->samples[(frames - 1 - i) * 2 + channel], 2);
            }
            // 2205 frames are 50 ms, taken from each end, so 4410 samples go into this root mean
            // square.
            EXPECT_GT(std::sqrt(energy / 4410), 300.0);
        }
    }
}

TEST(Fonts, EachFontIsATrueTypeFileWithItsLicenceBeside) {
    for (const char* path : {"fonts/UTM BanqueB.ttf", "fonts/Dimbo_Italic.ttf", "fonts/arial.ttf"}) {
        SCOPED_TRACE(path);
        const Bytes font = readBytes(assetsDir() / path);
        ASSERT_GT(font.size(), 10000u);
        // This is the version number that opens a TrueType font; an OpenType font with CFF
        // outlines starts with "OTTO" instead.
        EXPECT_EQ(bigEndian(font, 0, 4), 0x00010000u);
        const Bytes licence = readBytes(assetsDir() / (std::string(path) + ".copyright"));
        const std::string text(licence.begin(), licence.end());
        EXPECT_NE(text.find("License"), std::string::npos);
    }
}
