#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// The game's contact workload, scaled to any number of bodies: boxes of 20-60 units in a 720 x 1000
// portrait arena, of the game's four kinds with their bitmasks, player bullets turned, every body
// drifting a few units a step and wrapping round the arena. Positions are a pure function of the
// step, so every peer sees exactly the same placements whatever order the runs take.
namespace peers {

struct BodyKind {
    const char* name;
    int category;
    int contactTest;
    int share;  // in percent of all bodies
    bool turned;
};

// Planes, flies, player bullets and enemy bullets, with the masks the game gives them.
inline constexpr BodyKind kKinds[] = {
    {"plane", 1, 30, 5, false},
    {"fly", 2, 5, 25, false},
    {"player bullet", 4, 50, 40, true},
    {"enemy bullet", 8, 55, 30, false},
};

inline constexpr float kArenaWidth = 720, kArenaHeight = 1000;

struct BodySpec {
    int category;
    int contactTest;
    float width, height;
    float startX, startY;
    float velocityX, velocityY;  // units a step
    float angleDegrees;          // clockwise, fixed
};

struct Placement {
    float x, y;
};

// A begin-contact as a pair of body indices, lower first.
using BodyPair = std::pair<std::uint32_t, std::uint32_t>;

class Workload {
public:
    Workload(int bodyCount, std::uint64_t seed);

    const std::vector<BodySpec>& bodies() const { return _bodies; }
    Placement placement(std::size_t body, int step) const;

private:
    std::vector<BodySpec> _bodies;
};

}  // namespace peers
