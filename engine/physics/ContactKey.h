#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// Identity of a touching shape pair. A body's disable count is part of it, so that disabling a body
// ends its contacts even when it is enabled again before the next step.
struct ContactKey {
    std::uint64_t bodyA = 0, bodyB = 0;
    std::uint64_t shapeA = 0, shapeB = 0;
    std::uint64_t disablesA = 0, disablesB = 0;

    auto operator<=>(const ContactKey&) const = default;
};

}  // namespace engine
