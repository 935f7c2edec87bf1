/*
 * Checks that equal seeds give equal sequences and that integer ranges hold at their limits.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Random.h"

TEST(Random, SameSeedSameSequenceAndKnownFirstValue) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextU64(), b.nextU64());
    // Locks the documented algorithm (SplitMix64-seeded xoshiro256**) in place.
    engine::Random fixed(1);
    EXPECT_EQ(fixed.nextU64(), 0xb3f2af6d0fc710c5ULL);
}

TEST(Random, IntRangesIncludeBothEndsAndAcceptSwappedBounds) {
    engine::Random r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.nextInt(3, -2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    // The range -2 to 3 has six values, and 2000 draws must hit each.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.nextInt(5, 5), 5);
    // This range has 2^32 values, one more than a 32-bit unsigned count can hold.
    const int wide = r.nextInt(INT32_MIN, INT32_MAX);
    (void)wide;
}
