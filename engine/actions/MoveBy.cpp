#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return handOut(new MoveBy(duration, delta)); }

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

void MoveBy::begin() {
    _start = _target->getPosition();
    _end = _start + _delta;
    _placed = _start;
    _shift = Vec2();
}

void MoveBy::update(float progress) {
    _shift += _target->getPosition() - _placed;
    // The last step lands exactly on the end point rather than on a rounded interpolation.
    _placed = (progress >= 1.0f ? _end : _start + (_end - _start) * progress) + _shift;
    _target->setPosition(_placed);
}

}  // namespace engine
