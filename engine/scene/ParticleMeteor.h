#pragma once
#include "engine/scene/ParticleSystem.h"

namespace engine {

// A ready-made endless emitter of warm, glowing sparks drifting up and to the left, like the
// trail of a falling meteor; callers usually adjust its motion, sizes and texture.
class ParticleMeteor : public ParticleSystem {
public:
    static constexpr int kDefaultTotalParticles = 150;

    static ParticleMeteor* create();
    static ParticleMeteor* create(int totalParticles);
    bool initWithTotalParticles(int totalParticles) override;

protected:
    ParticleMeteor() = default;
};

}  // namespace engine
