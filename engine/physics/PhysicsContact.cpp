#include "engine/physics/PhysicsContact.h"

namespace engine {

PhysicsContact::PhysicsContact(PhysicsShape* shapeA, PhysicsShape* shapeB, const PhysicsContactData& data)
    : Event(&listenerIdString()), _shapeA(shapeA), _shapeB(shapeB), _data(data) {}

}  // namespace engine
