#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/scene/DefaultParticleTexture.h"

namespace engine {
namespace {

// Quads per draw call: four vertices each must stay addressable by 16-bit indices.
constexpr std::size_t kMaxQuadsPerBatch = 16383;
// Frame times accumulate with float rounding; this keeps an exact multiple of the emission
// interval (or a life that ends on a frame) from slipping to the next frame.
constexpr double kTimeTolerance = 1e-6;

float variance() { return globalRandom().nextMinus1To1(); }

// Quads of the emitter being drawn. One set for all emitters: drawing is one emitter at a time on
// the main thread and the renderer copies what it is given. Sized when an emitter is made, for a
// full batch of it, so that drawing never allocates as its particles multiply.
struct QuadBuffers {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void reserve(std::size_t quads) {
        quads = std::min(quads, kMaxQuadsPerBatch);
        vertices.reserve(4 * quads);
        indices.reserve(6 * quads);
    }
};

QuadBuffers& quadBuffers() {
    static QuadBuffers buffers;
    return buffers;
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Separate statements draw the channels in a fixed order, so the same random sequence gives the
// same colours. Clamping keeps a base of 0.95 with a spread of 0.1 from passing 1.
Color4F randomColor(const Color4F& base, const Color4F& spread) {
    const float r = clamp01(base.r + spread.r * variance());
    const float g = clamp01(base.g + spread.g * variance());
    const float b = clamp01(base.b + spread.b * variance());
    const float a = clamp01(base.a + spread.a * variance());
    return {r, g, b, a};
}

// Change per second that takes `from` to `to` over `life` (none for a particle that never lives).
float perSecond(float from, float to, float life) { return life > 0 ? (to - from) / life : 0.0f; }

Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return {perSecond(from.r, to.r, life), perSecond(from.g, to.g, life), perSecond(from.b, to.b, life),
            perSecond(from.a, to.a, life)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(int totalParticles) {
    return handOut(new (std::nothrow) ParticleSystem(), &ParticleSystem::initWithTotalParticles, totalParticles);
}

bool ParticleSystem::initWithTotalParticles(int totalParticles) {
    if (!Node::init()) return false;
    setTotalParticles(totalParticles);
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    _totalParticles = std::max(0, total);
    const auto capacity = static_cast<std::size_t>(_totalParticles);
    if (_particles.size() > capacity) _particles.resize(capacity);
    _particles.reserve(capacity);
    quadBuffers().reserve(capacity);
}

void ParticleSystem::setTexture(Texture2D* texture) { _texture = texture; }

Texture2D* ParticleSystem::getTexture() const { return _texture ? _texture.get() : getDefaultParticleTexture(); }

void ParticleSystem::stopSystem() {
    // Only emission ends here: particles already alive keep ageing in update until their lives run
    // out. Clearing the counter discards the unspent part of an interval.
    _active = false;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // A negative step would lengthen lives, and std::clamp below needs an upper bound that is not
    // under 0.
    if (dt < 0) dt = 0;
    if (_active) {
        // Emission covers the part of this step that lies within the duration, so a finite emitter
        // releases rate x duration particles whatever the frame length.
        double emitting = dt;
        // With a duration of 1, 0.9 elapsed and a step of 0.25, only 0.1 seconds emit. A negative
        // duration sets no limit.
        if (_duration >= 0) emitting = std::clamp(static_cast<double>(_duration) - _elapsed, 0.0, emitting);
        emit(emitting);
        _elapsed += dt;
        if (_duration >= 0 && _elapsed + kTimeTolerance >= _duration) stopSystem();
    }
    // Runs for a stopped system too, so its last particles can finish. Those emitted just above
    // also age by the whole step.
    ageParticles(dt);
}

void ParticleSystem::emit(double seconds) {
    if (!(_emissionRate > 0) || isFull()) return;  // also rejects a NaN rate (0 particles / 0 life)
    // An infinite rate has an interval of zero, so the emitter is filled at once, whatever the
    // step, and the counter stays out of it.
    if (std::isinf(_emissionRate)) {
        while (!isFull()) addParticle();
        return;
    }
    // Time only accumulates while there is room, so a full emitter does not burst when it drains.
    const double interval = 1.0 / _emissionRate;
    // The remainder carries over between steps. At 75 per second the interval is about 0.0133, so
    // steps of 1/60 release 1, 1, 1 and then 2 particles.
    _emitCounter += seconds;
    while (!isFull() && _emitCounter + kTimeTolerance >= interval) {
        addParticle();
        _emitCounter -= interval;
    }
}

void ParticleSystem::addParticle() {
    Particle p;
    // A variance larger than the life can give 0; perSecond then returns no change, and the ageing
    // in the same update removes the particle.
    p.timeToLive = std::max(0.0f, _life + _lifeVar * variance());
    const float offsetX = _posVar.x * variance();
    const float offsetY = _posVar.y * variance();
    p.position = {offsetX, offsetY};
    p.origin = currentOrigin();

    const Color4F start = randomColor(_startColor, _startColorVar);
    const Color4F end = randomColor(_endColor, _endColorVar);
    p.color = start;
    p.deltaColor = perSecond(start, end, p.timeToLive);

    const float startSize = std::max(0.0f, _startSize + _startSizeVar * variance());
    // Drawn even when the sentinel makes it unused, so that choice does not shift the random
    // values that follow.
    const float drawnEndSize = std::max(0.0f, _endSize + _endSizeVar * variance());
    const float endSize = _endSize == kStartSizeEqualToEndSize ? startSize : drawnEndSize;
    p.size = startSize;
    p.deltaSize = perSecond(startSize, endSize, p.timeToLive);

    const float angle = degreesToRadians(_angle + _angleVar * variance());
    const float speed = _speed + _speedVar * variance();
    // Holds the velocity, not a unit vector: ageParticles adds acceleration to it and moves the
    // particle by it.
    p.direction = Vec2::forAngle(angle) * speed;

    const float startSpin = _startSpin + _startSpinVar * variance();
    const float endSpin = _endSpin + _endSpinVar * variance();
    p.rotation = startSpin;
    p.deltaRotation = perSecond(startSpin, endSpin, p.timeToLive);

    p.radialAccel = _radialAccel + _radialAccelVar * variance();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * variance();
    _particles.push_back(p);
}

void ParticleSystem::ageParticles(float dt) {
    // Survivors are copied down in place. The write index never passes the one being read, so if
    // the second of three dies, the third lands in slot 1 and kept ends at 2.
    std::size_t kept = 0;
    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= kTimeTolerance) continue;
        const Vec2 radial = p.position.normalized();
        const Vec2 acceleration = radial * p.radialAccel + radial.perp() * p.tangentialAccel + _gravity;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, an acceleration of 160 over 0.5 seconds gives 80 and a move of 40.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
        p.color = Color4F(clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                          clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt));
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

// Free records the origin in world space and Relative in the parent's space. Grouped needs none,
// as its particles move with the node.
Vec2 ParticleSystem::currentOrigin() const {
    switch (_positionType) {
        case PositionType::Free: return getNodeToWorldTransform().apply(Vec2());
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

// Each case must use the same space as currentOrigin, because draw subtracts one origin from the
// other; toLocal then brings that difference into node space.
ParticleSystem::OriginShift ParticleSystem::originShift(const AffineTransform& nodeToWorld) const {
    switch (_positionType) {
        case PositionType::Free: return {nodeToWorld.inverted(), nodeToWorld.apply(Vec2())};
        case PositionType::Relative: return {getParentToNodeTransform(), getPosition()};
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_particles.empty()) return;
    Texture2D* texture = getTexture();
    const BlendMode blend = _blendAdditive ? BlendMode::Additive : BlendMode::Alpha;
    const float opacity = getDisplayedOpacity() / 255.0f;
    const OriginShift shift = originShift(nodeToWorld);
    static constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

    std::vector<Vertex>& vertices = quadBuffers().vertices;
    std::vector<std::uint16_t>& indices = quadBuffers().indices;
    auto flush = [&]() {
        if (indices.empty()) return;
        renderer.drawTriangles(texture, blend, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    vertices.clear();
    indices.clear();
    for (const Particle& p : _particles) {
        if (p.size <= 0) continue;
        const Vec2 centre = p.position + shift.toLocal.applyToVector(p.origin - shift.originNow);
        const float half = p.size / 2;
        // Node rotation is clockwise, so the corners turn by minus the spin.
        const float radians = -degreesToRadians(p.rotation);
        const float c = std::cos(radians), s = std::sin(radians);
        auto corner = [&](float dx, float dy) {
            return nodeToWorld.apply(centre + Vec2(dx * c - dy * s, dx * s + dy * c));
        };
        Color4F tint = p.color;
        tint.a *= opacity;
        const Color4B colour = tint.toColor4B();
        const auto base = static_cast<std::uint16_t>(vertices.size());
        vertices.push_back({corner(-half, -half), colour, {0, 1}});
        vertices.push_back({corner(half, -half), colour, {1, 1}});
        vertices.push_back({corner(half, half), colour, {1, 0}});
        vertices.push_back({corner(-half, half), colour, {0, 0}});
        for (std::uint16_t i : kQuadIndices) indices.push_back(static_cast<std::uint16_t>(base + i));
        if (vertices.size() / 4 >= kMaxQuadsPerBatch) flush();
    }
    flush();
}

}  // namespace engine
