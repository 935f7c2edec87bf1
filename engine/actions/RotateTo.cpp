/*
 * Takes the stored angle as the end itself instead of adding it to the start; RotateBy's update
 * does the turning.
 */
#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) { return handOut(new RotateTo(duration, degrees)); }

RotateTo* RotateTo::clone() const { return create(_duration, _degrees); }

void RotateTo::begin() {
    _start = _target->getRotation();
    _end = _degrees;
}

}  // namespace engine
