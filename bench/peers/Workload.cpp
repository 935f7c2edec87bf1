/*
 * Generates the bodies from a seed and computes where each one is at a given step. All randomness
 * is used up in the constructor. Placements are then worked out from the start and velocity
 * without stored state, so steps can be asked for in any order.
 */
#include "bench/peers/Workload.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace peers {

namespace {

// The kind for the i-th of `count` bodies, so that each kind gets its share.
const BodyKind& kindOf(int i, int count) {
    // With 400 bodies, body 19 is at 4 percent and is a plane; body 20 is at 5, not below the
    // first bound, and becomes a fly.
    int percent = i * 100 / count, bound = 0;
    for (const BodyKind& kind : kKinds) {
        bound += kind.share;
        if (percent < bound) return kind;
    }
    return kKinds[std::size(kKinds) - 1];
}

float wrap(double value, float size) {
    // Rounding down also brings negative values back: -30 in a width of 720 gives -30 + 720 = 690.
    return static_cast<float>(value - size * std::floor(value / size));
}

}  // namespace

Workload::Workload(int bodyCount, std::uint64_t seed) {
    engine::Random random(seed);
    auto uniform = [&](int low, int high) { return static_cast<float>(random.nextInt(low, high)); };
    for (int i = 0; i < bodyCount; ++i) {
        const BodyKind& kind = kindOf(i, bodyCount);
        const float speed = uniform(10, 40) / 10;
        const float heading = uniform(0, 359) * std::numbers::pi_v<float> / 180;
        const float fraction = uniform(0, 999) / 1000;
        // Braces evaluate left to right, so reordering these draws changes the workload a seed
        // gives. Only turned kinds draw an angle.
        _bodies.push_back({kind.category, kind.contactTest, uniform(20, 60), uniform(20, 60),
                           uniform(0, 719) + fraction, uniform(0, 999) + fraction, speed * std::cos(heading),
                           speed * std::sin(heading), kind.turned ? uniform(0, 359) + fraction : 0.0f});
    }
}

Placement Workload::placement(std::size_t body, int step) const {
    const BodySpec& spec = _bodies[body];
    return {wrap(spec.startX + static_cast<double>(spec.velocityX) * step, kArenaWidth),
            wrap(spec.startY + static_cast<double>(spec.velocityY) * step, kArenaHeight)};
}

}  // namespace peers
