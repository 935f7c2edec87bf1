/*
 * Uses the stored values as end scales rather than as factors, and leaves the interpolation to
 * ScaleBy's update.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return handOut(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _x, _y); }

// All four fields must be set here, because ScaleBy::begin, which would multiply, is not called.
void ScaleTo::begin() {
    _startX = _target->getScaleX();
    _startY = _target->getScaleY();
    _endX = _x;
    _endY = _y;
}

}  // namespace engine
