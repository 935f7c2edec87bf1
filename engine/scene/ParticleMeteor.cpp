/*
 * Fills the base particle system with fixed emitter values and leaves emission, ageing and drawing
 * to it.
 */
#include "engine/scene/ParticleMeteor.h"

#include <new>

#include "engine/base/HandOut.h"

namespace engine {

ParticleMeteor* ParticleMeteor::create() { return create(kDefaultTotalParticles); }

ParticleMeteor* ParticleMeteor::create(int totalParticles) {
    return handOut(new (std::nothrow) ParticleMeteor(), &ParticleMeteor::initWithTotalParticles, totalParticles);
}

bool ParticleMeteor::initWithTotalParticles(int totalParticles) {
    if (!ParticleSystem::initWithTotalParticles(totalParticles)) return false;
    setDuration(kDurationInfinity);
    // Set before the rate, which divides by it: the default 150 particles over 2 seconds give 75 a
    // second.
    setLife(2.0f);
    setLifeVar(0.5f);
    // Enough to keep the emitter full: the total over the mean life.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());
    setAngle(120);
    setAngleVar(15);
    setSpeed(40);
    setSpeedVar(10);
    // Adds about 213 units of speed a second, soon outweighing the launch speed of 30 to 50.
    setGravity({-140, 160});
    setPosVar({4, 4});
    setStartSize(48);
    setStartSizeVar(8);
    setEndSize(12);
    setEndSizeVar(4);
    setStartColor({1.0f, 0.55f, 0.2f, 1.0f});
    setStartColorVar({0, 0.1f, 0.15f, 0.1f});
    setEndColor({0.35f, 0.1f, 0.02f, 0});
    setEndColorVar({0, 0, 0, 0});
    // Sparks already released keep their place in the world when the emitter moves, leaving a
    // trail.
    setPositionType(PositionType::Free);
    setBlendAdditive(true);
    return true;
}

}  // namespace engine
