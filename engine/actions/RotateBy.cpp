/*
 * Fixes the start and end angles when the turn begins, then interpolates between them; a subclass
 * can change just the end angle.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) { return handOut(new RotateBy(duration, degrees)); }

RotateBy* RotateBy::clone() const { return create(_duration, _degrees); }

void RotateBy::begin() {
    _start = _target->getRotation();
    _end = _start + _degrees;
}

void RotateBy::update(float progress) {
    // At full progress _end is used directly, so no rounding error remains in the final angle.
    _target->setRotation(progress >= 1.0f ? _end : _start + (_end - _start) * progress);
}

}  // namespace engine
