/*
 * Starts a touch with its three locations equal, then shifts two of them on each move.
 */
#include "engine/core/Touch.h"

#include <new>

#include "engine/base/HandOut.h"

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

Touch* Touch::create(int id, const Vec2& location) { return handOut(new (std::nothrow) Touch(id, location)); }

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite; in the other order getDelta() would give zero.
    _previousLocation = _location;
    _location = location;
}

}  // namespace engine
