// The picture geometry the game's code relies on: frame strips, sheets, sizes, alpha and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/AssetReaders.h"
#include "resources/ImageIds.h"
#include "support/Hue.h"

using namespace assettest;
using testsupport::hue;
using testsupport::hueDistance;

namespace {

// Holds the decoded images for the whole suite, so decoding runs once and the tests share the
// result, which they only read. The pixel helpers do not clip: a region passed to them must lie
// inside the picture.
class ImageGeometry : public ::testing::Test {
protected:
    // An empty optional marks a picture that did not decode; image() turns it into an error for
    // the tests that ask for it.
    static void SetUpTestSuite() { pictures = new std::vector<std::optional<Picture>>(decodePackedImages()); }
    static void TearDownTestSuite() {
        delete pictures;
        pictures = nullptr;
    }

    // The index in the image table is also the index into pictures, so both must keep the same
    // order. With no picture to refer to it throws, which GoogleTest reports as a failure of the
    // running test. The reference is good until the suite is torn down.
    static const Picture& image(const std::string& path) {
        for (size_t id = 0; id < img::kTable.size(); ++id) {
            if (path == img::kTable[id].path) {
                if (id >= pictures->size() || !(*pictures)[id]) {
                    throw std::runtime_error(path + " did not decode");
                }
                return *(*pictures)[id];
            }
        }
        throw std::runtime_error(path + " is not in the image table");
    }

    // Opaque pixels and the sum of per-channel differences between two same-sized regions.
    static int opaquePixels(const Picture& p, int x0, int y0, int w, int h) {
        int count = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                count += p.alpha(x, y) > 128 ? 1 : 0;
            }
        }
        return count;
    }
    // Both regions start at x 0, at rows ay and by. Alpha counts as the fourth channel, so one
    // pixel adds at most 4 * 255 = 1020.
    static long difference(const Picture& a, int ay, const Picture& b, int by, int w, int h) {
        long sum = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 4; ++c) {
                    sum += std::abs(a.pixel(x, ay + y)[c] - b.pixel(x, by + y)[c]);
                }
            }
        }
        return sum;
    }
    // Mean colour of the clearly visible pixels.
    static std::array<double, 3> meanColour(const Picture& p) {
        std::array<double, 3> sum{};
        double weight = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const std::uint8_t* px = p.pixel(x, y);
                // Pixels above alpha 100 count equally, however see-through they are.
                if (px[3] > 100) {
                    for (int c = 0; c < 3; ++c) {
                        sum[static_cast<size_t>(c)] += px[c];
                    }
                    weight += 1;
                }
            }
        }
        for (double& s : sum) {
            // With no visible pixel the divisor is 1, so the mean is black instead of 0 / 0.
            s /= std::max(weight, 1.0);
        }
        return sum;
    }

    // How many times longer than broad the clearly visible part is, measured along the flight
    // (the y axis for the plane's shots, which point up, the x axis for the enemies').
    static double lengthOverBreadth(const Picture& p, bool fliesAlongY) {
        // The limits start crossed, so the first visible pixel sets all four.
        int minX = p.width, maxX = -1, minY = p.height, maxY = -1;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.alpha(x, y) <= 128) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        // Both ends are included: columns 10 to 19 make 10.
        const double across = maxX - minX + 1;
        const double down = maxY - minY + 1;
        return fliesAlongY ? down / across : across / down;
    }
    static std::vector<std::optional<Picture>>* pictures;
};

std::vector<std::optional<Picture>>* ImageGeometry::pictures = nullptr;

// What the two numbers mean depends on the table: a whole picture, one frame of a strip, or the
// size that cap insets take up.
struct Size {
    const char* path;
    int width;
    int height;
};

}  // namespace

// The sheet sizes follow from their frames: three of 60 x 32 stacked make 60 x 96, three of 75 x
// 45 make 75 x 135, three of 450 x 260 make 450 x 780, and nine spinner cells of 120 x 120 make
// 360 x 360.
TEST_F(ImageGeometry, SheetsAndBackdropsHaveTheSizesTheCodeCutsThem) {
    const Size sizes[] = {
        {"Gameplay/enemies1.png", 60, 96},   {"Gameplay/enemies2.png", 75, 135},  {"Gameplay/boss.png", 450, 780},
        {"common/loadding.png", 360, 360},   {"common/splash.jpg", 720, 1200},    {"Gameplay/bg_gameplay.jpg", 720, 1200},
        {"Gameplay/bg_hearth.png", 210, 30}, {"Gameplay/hearth_boss.png", 190, 16}, {"Gameplay/hearth_player.png", 190, 16},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.path);
        EXPECT_EQ(image(size.path).width, size.width);
        EXPECT_EQ(image(size.path).height, size.height);
    }
}

TEST_F(ImageGeometry, FlyAndBossStripsHoldThreeDistinctFrames) {
    const Size strips[] = {{"Gameplay/enemies1.png", 60, 32}, {"Gameplay/enemies2.png", 75, 45}, {"Gameplay/boss.png", 450, 260}};
    for (const Size& strip : strips) {
        SCOPED_TRACE(strip.path);
        const Picture& p = image(strip.path);
        for (int f = 0; f < 3; ++f) {
            // Frame f starts at row f * height. More than an eighth must be opaque, 240 of the
            // 1920 pixels in a 60 x 32 frame, so an empty cell fails.
            EXPECT_GT(opaquePixels(p, 0, f * strip.height, strip.width, strip.height), strip.width * strip.height / 8);
            // Frames stay inside their own cell: the rows where two frames meet are clear.
            EXPECT_LT(opaquePixels(p, 0, f * strip.height, strip.width, 1), strip.width / 4);
            // The modulo pairs frame 0 with 1, 1 with 2 and 2 with 0, so any two equal frames
            // fail.
            EXPECT_GT(difference(p, f * strip.height, p, ((f + 1) % 3) * strip.height, strip.width, strip.height), 1000);
        }
        EXPECT_EQ(p.alpha(0, 0), 0) << "the corner is transparent";
    }
}

TEST_F(ImageGeometry, BossFramesBackTheHealthBarRow) {
    // The bar (x 125..335) sits at local y 130, the middle row of each 260-high frame.
    const Picture& boss = image("Gameplay/boss.png");
    for (int f = 0; f < 3; ++f) {
        // Columns 125 to 335 are 211 wide, and rows 115 to 144 leave a margin around row 130. The
        // count must be exact, so a single see-through pixel among the 6330 fails.
        EXPECT_EQ(opaquePixels(boss, 125, f * 260 + 115, 211, 30), 211 * 30) << "frame " << f;
    }
}

TEST_F(ImageGeometry, SpinnerSheetIsNineSeparateTurningFrames) {
    const Picture& wheel = image("common/loadding.png");
    for (int i = 0; i < 9; ++i) {
        // Cells run row by row: frame 5 is in column 2 of row 1, at (240, 120).
        const int x = 120 * (i % 3);
        const int y = 120 * (i / 3);
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_GT(opaquePixels(wheel, x, y, 120, 120), 400);
        // Checks the cell's top two rows and left two columns. Counts are never negative, so a sum
        // of 0 means both are clear.
        EXPECT_EQ(opaquePixels(wheel, x, y, 120, 2) + opaquePixels(wheel, x, y, 2, 120), 0) << "bleeds into a neighbour";
        // Each frame is the previous one turned by a tenth of a quarter: never the same picture (the
        // dots turn over a backing that stays, so compare what shows, not only the coverage).
        const int nx = 120 * ((i + 1) % 3);
        // For frame 8 this is 360, below the sheet; the i < 8 condition in the loop keeps those
        // pixels from being read.
        const int ny = 120 * ((i + 1) / 3);
        // Brightness weighted by alpha, from 0 to 765, so a colour hidden under alpha 0 does not
        // count as a change.
        auto shown = [&wheel](int px, int py) {
            const std::uint8_t* p = wheel.pixel(px, py);
            return (p[0] + p[1] + p[2]) * p[3] / 255;
        };
        long diff = 0;
        for (int yy = 0; yy < 120 && i < 8; ++yy) {
            for (int xx = 0; xx < 120; ++xx) diff += std::abs(shown(x + xx, y + yy) - shown(nx + xx, ny + yy));
        }
        // Spread over the 14400 pixels of a cell, 20000 is about 1.4 each. Frame 8 has no next
        // frame and passes.
        EXPECT_TRUE(i == 8 || diff > 20000);
    }
}

TEST_F(ImageGeometry, PlaneIsNoseUpWithDistinctBankingVariants) {
    const Picture& straight = image("Gameplay/player_defaut.png");
    EXPECT_NEAR(straight.width, 100, 6);
    EXPECT_NEAR(straight.height, 110, 6);
    int top = 0;
    // Finds the first row with an opaque pixel, the tip of the nose.
    while (top < straight.height && opaquePixels(straight, 0, top, straight.width, 1) == 0) {
        ++top;
    }
    EXPECT_LT(top, 10) << "the nose reaches the top edge";
    double sumX = 0;
    int count = 0;
    for (int x = 0; x < straight.width; ++x) {
        if (straight.alpha(x, top + 2) > 128) {
            sumX += x;
            ++count;
        }
    }
    ASSERT_GT(count, 0);
    // The mean of the opaque columns two rows below the tip; for a picture 100 wide it must lie
    // between 46 and 54. The ASSERT before it keeps count from being a zero divisor.
    EXPECT_NEAR(sumX / count, straight.width / 2.0, 4) << "the nose is at the top centre, where the laser leaves";
    EXPECT_GT(straight.alpha(51, 55), 200) << "the shield's centre lies on the plane";
    EXPECT_EQ(straight.alpha(0, 0), 0);
    for (const char* variant : {"Gameplay/player_moveleft.png", "Gameplay/player_moveright.png"}) {
        const Picture& banked = image(variant);
        // Asserted rather than expected, because difference() reads the variant with the straight
        // picture's width and height.
        ASSERT_EQ(banked.width, straight.width) << variant;
        ASSERT_EQ(banked.height, straight.height) << variant;
        EXPECT_GT(difference(straight, 0, banked, 0, straight.width, straight.height), 200000) << variant;
    }
}

TEST_F(ImageGeometry, NinePatchesAreLargeEnoughForTheDialogsCapInsets) {
    // (cap x + cap width, cap y + cap height) of every inset set a dialog uses on the image.
    const Size needs[] = {
        {"common/bg_popup.png", 80, 60},    {"common/bt_accept.png", 25, 25}, {"common/bt_huy.png", 25, 25},
        {"common/bt_bg1.png", 20, 20},      {"common/bt_bg2.png", 25, 16},    {"common/bg_black_round.png", 7, 7},
    };
    for (const Size& need : needs) {
        SCOPED_TRACE(need.path);
        const Picture& p = image(need.path);
        // Strictly larger, so that at least one pixel is left beyond the stretched centre for the
        // far border: bg_popup.png must be 81 x 61 or more.
        EXPECT_GT(p.width, need.width);
        EXPECT_GT(p.height, need.height);
        EXPECT_GT(p.alpha(p.width / 2, p.height / 2), 100) << "the stretched centre is filled";
    }
}

TEST_F(ImageGeometry, ShotColoursTellThePlayerFromTheEnemies) {
    auto isBlue = [](double h) { return h >= 190 && h <= 250; };
    // Red lies around 0 on the hue circle, so its range wraps: 350 and 10 both pass. That takes ||
    // where blue takes &&.
    auto isRed = [](double h) { return h >= 340 || h <= 20; };
    EXPECT_TRUE(isBlue(hue(meanColour(image("Gameplay/pow_blue.png")))));
    EXPECT_TRUE(isRed(hue(meanColour(image("Gameplay/pow_red.png")))));
    for (const char* enemy : {"Gameplay/enemy_shot.png", "Gameplay/skill_1.png", "Gameplay/skill_2.png",
                              "Gameplay/skill_3.png", "Gameplay/skill_4.png"}) {
        const double h = hue(meanColour(image(enemy)));
        EXPECT_FALSE(isBlue(h) || isRed(h)) << enemy << " has hue " << h;
    }
}

TEST_F(ImageGeometry, ThePlanesShotsAreLongBoltsAndAimedEnemyShotsRoundBallsOfOtherHues) {
    const Picture& red = image("Gameplay/pow_red.png");
    EXPECT_EQ(red.width, 34);
    EXPECT_EQ(red.height, 60);
    for (const char* mine : {"Gameplay/pow_red.png", "Gameplay/pow_blue.png"}) {
        // Measured on the visible part, as the whole 34 x 60 picture is just 1.76 times as long as
        // broad. A bolt 60 long may be at most 24 broad.
        EXPECT_GE(lengthOverBreadth(image(mine), true), 2.5) << mine << " is long";
    }
    struct Aimed {
        const char* path;
        int width, height;
    };
    for (const Aimed aimed : {Aimed{"Gameplay/enemy_shot.png", 36, 18}, Aimed{"Gameplay/skill_1.png", 48, 22}}) {
        SCOPED_TRACE(aimed.path);
        const Picture& theirs = image(aimed.path);
        EXPECT_EQ(theirs.width, aimed.width);
        EXPECT_EQ(theirs.height, aimed.height);
        // The whole 36 x 18 picture has a ratio of 2, but pixels up to alpha 128 do not count. A
        // visible part 18 high may be 23 wide, which gives 1.28.
        EXPECT_LE(lengthOverBreadth(theirs, false), 1.3) << "round";
        EXPECT_GE(hueDistance(hue(meanColour(red)), hue(meanColour(theirs))), 60);
    }
}

TEST_F(ImageGeometry, ActorsAndIconsHaveTransparentSurroundings) {
    for (const char* path : {"Gameplay/item_bonus.png", "Gameplay/item_shield.png", "Gameplay/item_healing.png",
                             "Gameplay/bg_effectitem.png", "Gameplay/bg_item_shield.png", "Gameplay/rock_1.png",
                             "Menu/bt_play.png", "Menu/logo.png", "Gameplay/particle_main.png", "Menu/space_1.png"}) {
        const Picture& p = image(path);
        // Two opposite corners are sampled, and each must be fully transparent: even alpha 1
        // fails.
        EXPECT_EQ(p.alpha(0, 0), 0) << path;
        EXPECT_EQ(p.alpha(p.width - 1, p.height - 1), 0) << path;
    }
}
