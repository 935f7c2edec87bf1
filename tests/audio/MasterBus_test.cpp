/*
 * Sends every 16-bit value through the in-place bus processing and compares the result with the
 * input, then probes the soft-clip curve at its knee and far above it. The inputs ascend, so
 * comparing neighbouring outputs is enough to prove the order.
 */
#include "engine/platform/MasterBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

namespace bus = engine::masterbus;

// Every 16-bit sum the mixer can hand over, in order.
std::vector<std::int16_t> everySum() {
    std::vector<std::int16_t> sums;
    // The counter is an int because a 16-bit one could never exceed 32767 and end the loop.
    for (int s = std::numeric_limits<std::int16_t>::min(); s <= std::numeric_limits<std::int16_t>::max(); ++s) {
        sums.push_back(static_cast<std::int16_t>(s));
    }
    return sums;
}

TEST(MasterBus, EverySumComesOutUnderTheCeilingInOrderAndQuietOnesOnlyMadeUp) {
    const std::vector<std::int16_t> sums = everySum();
    std::vector<std::int16_t> out = sums;
    bus::process(out.data(), out.size());
    const int ceiling = static_cast<int>(bus::kCeiling * 32768);
    // The knee applies after the make-up gain, so dividing by the gain gives the matching input
    // level.
    const int knee = static_cast<int>(bus::kKnee / bus::kMakeUpGain * 32768);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        ASSERT_LE(std::abs(out[i]), ceiling) << sums[i];
        if (i > 0) {
            ASSERT_GE(out[i], out[i - 1]) << "louder never comes out quieter, at " << sums[i];
        }
        if (std::abs(sums[i]) < knee) {
            ASSERT_NEAR(out[i], sums[i] * bus::kMakeUpGain, 0.5) << sums[i];
        }
    }
    EXPECT_EQ(out.front(), -out.back()) << "both signs bend alike";
}

TEST(MasterBus, TheSoftClipMeetsTheStraightLineAtTheKnee) {
    // The two points lie 2e-4 apart across the knee, so their difference over that distance is the
    // slope there.
    const float below = bus::softClip(bus::kKnee - 1e-4f);
    const float above = bus::softClip(bus::kKnee + 1e-4f);
    EXPECT_NEAR((above - below) / 2e-4f, 1.f, 1e-2f) << "no kink where the bend starts";
    EXPECT_LE(bus::softClip(100.f), bus::kCeiling);
    EXPECT_GT(bus::softClip(2.f), bus::kCeiling - 0.01f) << "a hard overload still comes out near the ceiling";
}

}  // namespace
