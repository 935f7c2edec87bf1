/*
 * Checks resampleForPitch on a small stereo ramp whose channels mirror each other, so swapped
 * channels show as a wrong sign and a wrong frame as a wrong value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/PitchShift.h"

namespace {

// Two channels: a rising ramp on the left and a falling one on the right.
std::vector<std::int16_t> stereoRamp(int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(i * 100));
        samples.push_back(static_cast<std::int16_t>(-i * 100));
    }
    return samples;
}

TEST(PitchShift, HigherPitchSkipsFramesAndLowerPitchInterpolates) {
    const auto ramp = stereoRamp(8);
    // Pitch 2 takes source frames 0, 2, 4 and 6, leaving four frames.
    const auto faster = engine::resampleForPitch(ramp.data(), 8, 2, 2.f);
    EXPECT_EQ(faster, (std::vector<std::int16_t>{0, 0, 200, -200, 400, -400, 600, -600}));

    // Half pitch turns 8 frames into 16, or 32 samples. Output frame 1 lies at source position
    // 0.5, halfway between 0 and 100.
    const auto slower = engine::resampleForPitch(ramp.data(), 8, 2, 0.5f);
    ASSERT_EQ(slower.size(), 32u);
    EXPECT_EQ(slower[2], 50);
    EXPECT_EQ(slower[3], -50);
    EXPECT_EQ(slower[28], 700) << "the last frame is held, not read past the end";
}

TEST(PitchShift, PitchIsClampedAndEmptyInputGivesNothing) {
    const auto ramp = stereoRamp(8);
    // 5 acts like 2, and 0.1 gives the same length as 0.5.
    EXPECT_EQ(engine::resampleForPitch(ramp.data(), 8, 2, 5.f), engine::resampleForPitch(ramp.data(), 8, 2, 2.f));
    EXPECT_EQ(engine::resampleForPitch(ramp.data(), 8, 2, 0.1f).size(), 32u);
    EXPECT_TRUE(engine::resampleForPitch(nullptr, 0, 2, 1.5f).empty());
}

}  // namespace
