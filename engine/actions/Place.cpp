/*
 * Sets the target's position outright; a MoveBy running meanwhile keeps the jump as a shift.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return handOut(new Place(position)); }

Place* Place::clone() const { return create(_position); }

void Place::execute() { _target->setPosition(_position); }

}  // namespace engine
