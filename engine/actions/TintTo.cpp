/*
 * Stores the target's colour at the start and blends each channel separately towards the end
 * colour on every update.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Works in float and rounds to the nearest step: from 200 to 100 at progress 0.25 gives 175.
// Progress between 0 and 1 keeps the result between both ends, so it fits the byte.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) { return handOut(new TintTo(duration, color)); }

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::begin() { _from = _target->getColor(); }

void TintTo::update(float progress) {
    _target->setColor({mix(_from.r, _to.r, progress), mix(_from.g, _to.g, progress), mix(_from.b, _to.b, progress)});
}

}  // namespace engine
