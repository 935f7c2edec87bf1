#include "gameplay/models/ContactSensor.h"

#include "engine/physics/PhysicsBody.h"

engine::PhysicsBody* makeContactSensor(engine::PhysicsBody* body, bool dynamic, int category, int contactTest) {
    body->setDynamic(dynamic);
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contactTest);
    body->setCollisionBitmask(0);
    return body;
}
