/*
 * Compares the pairs that the grid visits with those from a plain double loop over all pieces.
 * Each scene is a list of pieces with a group number for each, and a table of masks says which
 * groups meet. One grid is rebuilt for scene after scene, so leftovers from an earlier build would
 * show up as wrong pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/GridBroadphase.h"

using namespace engine;

namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

// The two vectors run in parallel: groups[i] is the group of pieces[i], so both must grow
// together.
struct Scene {
    std::vector<ConvexPiece> pieces;
    std::vector<std::uint8_t> groups;
};

ConvexPiece boxAt(float x, float y, float halfWidth, float halfHeight) {
    return ConvexPiece::box({x, y}, {halfWidth, halfHeight}, {1, 0});
}

// Small similar boxes with a few walls, points and far-away strays, in three groups.
Scene shooterLike(Random& random, int count) {
    Scene scene;
    auto coordinate = [&](int high) { return static_cast<float>(random.nextInt(0, high)); };
    for (int i = 0; i < count; ++i) {
        scene.pieces.push_back(boxAt(coordinate(720), coordinate(1000), coordinate(20) + 5, coordinate(20) + 5));
        scene.groups.push_back(static_cast<std::uint8_t>(random.nextInt(0, 2)));
    }
    // The last of these covers x from -40 to 760 and y from -100 to 1100, so it overlaps every
    // random piece above.
    for (const ConvexPiece& wall : {boxAt(360, -5, 370, 5), boxAt(-5, 500, 5, 510), boxAt(360, 500, 400, 600)}) {
        scene.pieces.push_back(wall);
        scene.groups.push_back(3);
    }
    // Two boxes without any size at the same point, and one ten million units away, stretch the
    // range of sizes and coordinates the grid must cope with.
    for (const ConvexPiece& odd : {boxAt(100, 100, 0, 0), boxAt(100, 100, 0, 0), boxAt(1e7f, -1e7f, 10, 10)}) {
        scene.pieces.push_back(odd);
        scene.groups.push_back(0);
    }
    return scene;
}

// Every piece at the same spot: one cell holds them all.
Scene pileUp(Random&, int count) {
    Scene scene;
    for (int i = 0; i < count; ++i) {
        scene.pieces.push_back(boxAt(50, 50, 10, 10));
        scene.groups.push_back(static_cast<std::uint8_t>(i % 2));
    }
    return scene;
}

std::vector<Pair> visited(GridBroadphase& grid, const Scene& scene, const GridBroadphase::GroupMeets& meets) {
    grid.build(scene.pieces, scene.groups, meets);
    std::vector<Pair> pairs;
    // The grid may name a pair either way round and in any order. Putting the smaller index first
    // and sorting makes the list comparable with allPairs.
    grid.forEachOverlap([&](std::uint32_t a, std::uint32_t b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); });
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

std::vector<Pair> allPairs(const Scene& scene, const GridBroadphase::GroupMeets& meets) {
    std::vector<Pair> pairs;
    for (std::uint32_t a = 0; a < scene.pieces.size(); ++a) {
        for (std::uint32_t b = a + 1; b < scene.pieces.size(); ++b) {
            // Bit g of a group's mask says that it meets group g: 0b1011 >> 3 ends in 1, so group
            // 0 meets group 3. Only a's mask is read, so the masks must be symmetric.
            const bool groupsMeet = (meets[scene.groups[a]] >> scene.groups[b]) & 1;
            if (groupsMeet && scene.pieces[a].bounds.overlaps(scene.pieces[b].bounds)) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

TEST(GridBroadphaseTest, VisitsEachOverlapOfMeetingGroupsExactlyOnce) {
    struct Case {
        std::string name;
        std::function<Scene(Random&, int)> make;
        int count;
        GridBroadphase::GroupMeets meets;
    };
    // Group 0 meets 1 and itself, 1 meets 0, 3 (the walls) meets 0 and 1; group 2 meets nothing.
    const GridBroadphase::GroupMeets shooter{0b1011, 0b1001, 0, 0b0011};
    const GridBroadphase::GroupMeets everyone{0xff, 0xff, 0xff, 0xff};
    // In the pile, 20 pieces of group 0 meet 20 of group 1, which makes 400 pairs. The empty scene
    // comes last, so the grid must also forget the pile.
    const std::vector<Case> cases = {
        {"shooter groups", shooterLike, 600, shooter},
        {"every group meets every group", shooterLike, 300, everyone},
        {"nothing meets", shooterLike, 100, {}},
        {"all in one cell", pileUp, 40, {0b10, 0b01}},
        {"no pieces", pileUp, 0, everyone},
    };
    Random random(7);
    GridBroadphase grid;  // reused, as the detector does from step to step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene = c.make(random, c.count);
        const std::vector<Pair> found = visited(grid, scene, c.meets);
        // The list is sorted, so a pair visited twice would stand next to itself.
        EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "a pair was visited twice";
        EXPECT_EQ(found, allPairs(scene, c.meets));
    }
}

}  // namespace
