/*
 * Creates autoreleased touches and shifts their locations as they move.
 */
#include "engine/core/Touch.h"

namespace engine {

// All three locations start equal, so getDelta() is zero before the first moveTo().
Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite, or the delta would be lost.
    _previousLocation = _location;
    _location = location;
}

}  // namespace engine
