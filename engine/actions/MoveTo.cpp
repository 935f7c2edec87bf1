/*
 * Reuses MoveBy's interpolation and its tracking of outside moves, replacing only the end point.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return handOut(new MoveTo(duration, position)); }

MoveTo* MoveTo::clone() const { return create(_duration, _destination); }

void MoveTo::begin() {
    // Must come first, since it sets _end too.
    MoveBy::begin();
    _end = _destination;
}

}  // namespace engine
