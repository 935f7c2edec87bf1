/*
 * Captures both scales at the start, derives the end scales from them and interpolates each axis
 * on its own.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return handOut(new ScaleBy(duration, factorX, factorY));
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _x, _y); }

void ScaleBy::begin() {
    _startX = _target->getScaleX();
    _startY = _target->getScaleY();
    // Starting at 1.5 with factor 2 ends at 3, passing 2.25 halfway.
    _endX = _startX * _x;
    _endY = _startY * _y;
}

void ScaleBy::update(float progress) {
    // Sets the stored end scales as they are, so interpolation rounding cannot build up over
    // repeated runs.
    if (progress >= 1.0f) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(_startX + (_endX - _startX) * progress, _startY + (_endY - _startY) * progress);
}

}  // namespace engine
