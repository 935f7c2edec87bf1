/*
 * Checks, over a table of small pictures, that the rectangle around the non-transparent texels is
 * widened by one texel and cut off at the picture's edges.
 */
#include "engine/render/VisibleTexels.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Rect;

struct Case {
    const char* name;
    std::vector<std::pair<int, int>> visible;  // texels with alpha above zero
    Rect expected;
};

// An 8 x 6 picture, transparent but for `visible`.
std::vector<std::uint8_t> picture(const std::vector<std::pair<int, int>>& visible) {
    std::vector<std::uint8_t> rgba(8 * 6 * 4, 0);
    // Sets only the alpha byte, to the lowest visible value; for texel (3, 2) that is byte (2 * 8
    // + 3) * 4 + 3 = 79.
    for (auto [x, y] : visible) rgba[static_cast<std::size_t>((y * 8 + x) * 4 + 3)] = 1;
    return rgba;
}

TEST(VisibleTexels, BoundsTheVisibleTexelsWithOneTexelOfFilterReach) {
    // In the last case columns 2 to 4 of row 3 widen to columns 1 to 5 and rows 2 to 4, giving
    // Rect(1, 2, 5, 3).
    const std::vector<Case> cases{
        {"nothing visible", {}, Rect()},
        {"one texel inside", {{3, 2}}, Rect(2, 1, 3, 3)},
        {"a corner: the reach stops at the edge", {{0, 0}}, Rect(0, 0, 2, 2)},
        {"two far apart", {{1, 4}, {6, 1}}, Rect(0, 0, 8, 6)},
        {"a row", {{2, 3}, {4, 3}}, Rect(1, 2, 5, 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::visibleTexels(picture(c.visible), 8, 6), c.expected) << c.name;
    }
}

}  // namespace
