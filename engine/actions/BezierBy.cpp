/*
 * Moves a node along a cubic curve laid out in `begin`, with the moves others make added on top.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return handOut(new BezierBy(duration, config));
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

Vec2 BezierBy::pointAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void BezierBy::begin() {
    _p0 = _target->getPosition();
    _p1 = _p0 + _config.controlPoint1;
    _p2 = _p0 + _config.controlPoint2;
    _p3 = _p0 + _config.endPosition;
    _placed = _p0;
    _shift = Vec2();
}

void BezierBy::update(float progress) {
    // Any difference from `_placed` was made by others: placed at x 10 but found at 13, the shift
    // grows by 3 and stays for all later steps.
    _shift += _target->getPosition() - _placed;
    _placed = (progress >= 1.0f ? _p3 : pointAt(_p0, _p1, _p2, _p3, progress)) + _shift;
    _target->setPosition(_placed);
}

}  // namespace engine
