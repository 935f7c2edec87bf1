#pragma once

namespace engine {

// Kept with every shape for the game's set-up; contact-only physics never reads it.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

}  // namespace engine
