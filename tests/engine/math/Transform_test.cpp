/*
 * Checks the order in which joined transforms apply, the inverse and the bounds of a scaled
 * rectangle.
 */
#include <gtest/gtest.h>

#include "engine/math/AffineTransform.h"

TEST(AffineTransform, ConcatAndInverseRoundTrip) {
    const engine::AffineTransform move{1, 0, 0, 1, 10, 20};
    const engine::AffineTransform scale{2, 0, 0, 3, 0, 0};
    const auto both = move.concat(scale);  // scale first, then move
    // (1, 1) scales to (2, 3), then moves to (12, 23); the other order would give (22, 63).
    EXPECT_EQ(both.apply({1, 1}), engine::Vec2(12, 23));
    const auto back = both.inverted().apply(both.apply({5, -7}));
    EXPECT_TRUE(back.fuzzyEquals({5, -7}, 1e-4f));
    const engine::Rect bounds = scale.applyToRect({0, 0, 10, 10});
    EXPECT_EQ(bounds, engine::Rect(0, 0, 20, 30));
}
