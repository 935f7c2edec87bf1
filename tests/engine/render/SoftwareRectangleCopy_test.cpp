// Which triangle pairs the software path hands SDL as rectangle copies, and in what corner order.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/SoftwareRectangleCopy.h"

namespace {

// Corners of a 10 x 20 rectangle at (5, 7), frame pixels, y down.
constexpr int kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3;

struct PairCase {
    const char* name;
    // Texture coordinates of top-left, top-right, bottom-right, bottom-left.
    std::array<SDL_FPoint, 4> texture;
    std::array<int, 3> first, second;
    bool textured;
    SDL_BlendMode blend;
    Uint8 bottomLeftAlpha;
    std::optional<std::array<int, 4>> expected;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::array<SDL_FPoint, 4> kStraight{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 4> kInOrder{kTopLeft, kTopRight, kBottomRight, kBottomLeft};

class RectangleCopyTest : public testing::TestWithParam<PairCase> {};

TEST_P(RectangleCopyTest, FindsTheCornersOnlyWhereTheCopyShowsTheTriangles) {
    const PairCase& c = GetParam();
    const std::array<SDL_FPoint, 4> positions{{{5, 7}, {15, 7}, {15, 27}, {5, 27}}};
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < 4; ++i) vertices.push_back({positions[i], {200, 100, 50, 255}, c.texture[i]});
    vertices[kBottomLeft].color.a = c.bottomLeftAlpha;
    EXPECT_EQ(engine::softwareRectangleCorners(vertices, c.first, c.second, c.textured, c.blend), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, RectangleCopyTest,
    testing::Values(
        // The game's sprites start at the bottom-left corner: reordered so the copy starts top-left.
        PairCase{"FromBottomLeft", kStraight, {kBottomLeft, kBottomRight, kTopRight}, {kBottomLeft, kTopRight, kTopLeft},
                 true, SDL_BLENDMODE_BLEND, 255, kInOrder},
        PairCase{"OtherDiagonal", kStraight, {kTopLeft, kTopRight, kBottomLeft}, {kTopRight, kBottomRight, kBottomLeft},
                 true, SDL_BLENDMODE_BLEND, 255, kInOrder},
        // A sprite turned by 90 degrees: its texture runs down where its corners run right.
        PairCase{"TurnedTexture", {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, {kTopLeft, kTopRight, kBottomRight},
                 {kTopLeft, kBottomRight, kBottomLeft}, true, SDL_BLENDMODE_BLEND, 255, std::nullopt},
        // Mirrored: SDL would take its slow flipping copy.
        PairCase{"MirroredTexture", {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}, {kTopLeft, kTopRight, kBottomRight},
                 {kTopLeft, kBottomRight, kBottomLeft}, true, SDL_BLENDMODE_BLEND, 255, std::nullopt},
        PairCase{"MirroredWithoutTexture", {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}, {kTopLeft, kTopRight, kBottomRight},
                 {kTopLeft, kBottomRight, kBottomLeft}, false, SDL_BLENDMODE_BLEND, 255, kInOrder},
        // SDL fills a rectangle with alpha blending: an additive one stays two triangles.
        PairCase{"AdditiveWithoutTexture", kStraight, {kTopLeft, kTopRight, kBottomRight},
                 {kTopLeft, kBottomRight, kBottomLeft}, false, SDL_BLENDMODE_ADD, 255, std::nullopt},
        PairCase{"AdditiveWithTexture", kStraight, {kTopLeft, kTopRight, kBottomRight},
                 {kTopLeft, kBottomRight, kBottomLeft}, true, SDL_BLENDMODE_ADD, 255, kInOrder},
        PairCase{"SharedSideNotDiagonal", kStraight, {kTopLeft, kTopRight, kBottomRight}, {kTopLeft, kTopRight, kBottomLeft},
                 true, SDL_BLENDMODE_BLEND, 255, std::nullopt},
        PairCase{"OneCornerFaded", kStraight, {kTopLeft, kTopRight, kBottomRight}, {kTopLeft, kBottomRight, kBottomLeft},
                 true, SDL_BLENDMODE_BLEND, 128, std::nullopt},
        PairCase{"RepeatedIndex", kStraight, {kTopLeft, kTopLeft, kBottomRight}, {kTopLeft, kBottomRight, kBottomLeft},
                 true, SDL_BLENDMODE_BLEND, 255, std::nullopt}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(RectangleCopy, RefusesCornersThatAreNoAxisAlignedRectangle) {
    // A rhombus: two triangles sharing a diagonal, but no rectangle.
    const std::vector<SDL_Vertex> vertices{{{10, 0}, {255, 255, 255, 255}, {0, 0}},
                                           {{20, 10}, {255, 255, 255, 255}, {1, 0}},
                                           {{10, 20}, {255, 255, 255, 255}, {1, 1}},
                                           {{0, 10}, {255, 255, 255, 255}, {0, 1}}};
    EXPECT_EQ(engine::softwareRectangleCorners(vertices, std::array{0, 1, 2}, std::array{0, 2, 3}, false, SDL_BLENDMODE_BLEND), std::nullopt);
}

}  // namespace
