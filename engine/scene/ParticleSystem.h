#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter in gravity mode, drawn as one textured quad per particle. While active it
// emits `emissionRate` particles per second up to `totalParticles` alive at once, for `duration`
// seconds (kDurationInfinity: until stopped). Each particle draws its values once, at birth, as
// value + variance x r with r uniform in [-1, 1) from globalRandom(), in this order: life,
// position x, y, start colour r, g, b, a, end colour r, g, b, a, start size, end size, angle,
// speed, start spin, end spin, radial and tangential acceleration. Colours are clamped to 0..1
// per particle, sizes and lives to 0 and up. A particle then moves under gravity plus its radial
// (away from the emission point) and tangential accelerations, and its colour, size and spin go
// linearly from start to end over its life. It runs on the scheduler while it is in a running
// scene and stops with the director's pause. A finished emitter stays in the scene until its
// owner removes it.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    // As end size: every particle keeps its start size.
    static constexpr float kStartSizeEqualToEndSize = -1;

    // Where emitted particles live. Free: in the world, left behind where they were emitted.
    // Relative: in the emitter's parent, so they follow the parent but not the emitter's own moves.
    // Grouped: in the emitter, moving with it.
    enum class PositionType { Free, Relative, Grouped };

    struct Particle {
        Vec2 position;   // from the emission point, in the emitter's units
        Vec2 origin;     // the emitter's position at birth: in the world (Free) or its parent (Relative)
        Vec2 direction;  // velocity, units per second
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;  // clockwise degrees
        float deltaRotation = 0;
        float timeToLive = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
    };

    static ParticleSystem* create(int totalParticles);
    virtual bool initWithTotalParticles(int totalParticles);

    // --- running ---
    // Ends emission; live particles play out.
    void stopSystem();
    // Clears every particle and starts emitting again from time 0.
    void resetSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return _particles.size() >= static_cast<std::size_t>(_totalParticles); }
    std::size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // One simulation step: emission, then every particle ages by dt and moves.
    void update(float dt) override;

    // --- emission ---
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    // Shrinking drops the particles beyond the new total.
    void setTotalParticles(int total);
    int getTotalParticles() const { return _totalParticles; }
    // Particles per second; infinity tops the emitter up to its total every frame, 0 emits nothing.
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getEmissionRate() const { return _emissionRate; }
    void setLife(float seconds) { _life = seconds; }
    float getLife() const { return _life; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    // --- motion ---
    // Degrees counter-clockwise from +x (90 is straight up).
    void setAngle(float degrees) { _angle = degrees; }
    float getAngle() const { return _angle; }
    void setAngleVar(float degrees) { _angleVar = degrees; }
    float getAngleVar() const { return _angleVar; }
    void setSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float unitsPerSecond) { _speedVar = unitsPerSecond; }
    float getSpeedVar() const { return _speedVar; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float accel) { _radialAccelVar = accel; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccelVar(float accel) { _tangentialAccelVar = accel; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }

    // --- looks ---
    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float size) { _startSizeVar = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float size) { _endSizeVar = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    // Spin is the particle's own rotation in clockwise degrees, from start spin to end spin.
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float degrees) { _startSpinVar = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float degrees) { _endSpinVar = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setBlendAdditive(bool additive) { _blendAdditive = additive; }
    bool isBlendAdditive() const { return _blendAdditive; }
    // Null (the default) uses the engine's built-in soft dot.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;

    // --- node ---
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;

private:
    void emit(double seconds);
    void addParticle();
    void ageParticles(float dt);
    // Where the emitter is now, in the space its Free or Relative particles keep their origin.
    Vec2 currentOrigin() const;
    // Maps a particle's birth origin into the emitter's units: the particle sits at
    // position + toLocal(origin - originNow). Zero for Grouped particles.
    struct OriginShift {
        AffineTransform toLocal;
        Vec2 originNow;
    };
    OriginShift originShift(const AffineTransform& nodeToWorld) const;

    std::vector<Particle> _particles;
    bool _active = true;
    double _elapsed = 0;
    double _emitCounter = 0;

    float _duration = kDurationInfinity;
    int _totalParticles = 0;
    float _emissionRate = 0;
    float _life = 1, _lifeVar = 0;
    Vec2 _posVar;
    PositionType _positionType = PositionType::Free;
    float _angle = 90, _angleVar = 0;
    float _speed = 0, _speedVar = 0;
    Vec2 _gravity;
    float _radialAccel = 0, _radialAccelVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _startSize = 16, _startSizeVar = 0;
    float _endSize = kStartSizeEqualToEndSize, _endSizeVar = 0;
    Color4F _startColor{1, 1, 1, 1}, _startColorVar{0, 0, 0, 0};
    Color4F _endColor{1, 1, 1, 1}, _endColorVar{0, 0, 0, 0};
    float _startSpin = 0, _startSpinVar = 0;
    float _endSpin = 0, _endSpinVar = 0;
    bool _blendAdditive = false;
    RefPtr<Texture2D> _texture;
};

}  // namespace engine
