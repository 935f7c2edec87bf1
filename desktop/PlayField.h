#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace desktop {

// What the pilot knows of a playing frame, in the play layer's units; velocities are per frame.
// Boxes are axis-aligned and given by their centre and half size.
struct FieldBox {
    engine::Vec2 centre;
    engine::Vec2 half;
};

// Something that hurts the plane on contact: an enemy shot or an enemy itself.
struct Threat {
    FieldBox box;
    engine::Vec2 velocity;
    int damage = 0;
    // The path bends (a fly on a curve), so its place further ahead is less certain.
    bool steers = false;
    // Frames since it was first seen (0 on its first frame).
    int age = 0;
};

// An enemy the plane can shoot.
struct Target {
    FieldBox box;
    engine::Vec2 velocity;
    int health = 0;
    bool boss = false;
};

struct Pickup {
    FieldBox box;
    engine::Vec2 velocity;
    int type = 0;  // ItemModel's kinds
};

struct PlayField {
    FieldBox plane;
    int health = 0;
    // Seconds of shield or laser left (the plane's own countdowns).
    int shieldSeconds = 0;
    int laserSeconds = 0;
    std::vector<Threat> threats;
    std::vector<Target> targets;
    std::vector<Pickup> pickups;
};

}  // namespace desktop
