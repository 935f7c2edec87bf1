/*
 * Sets up bodies that report contacts without pushing, and fits such a box to a node.
 */
#include "gameplay/models/ContactSensor.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

engine::PhysicsBody* makeContactSensor(engine::PhysicsBody* body, bool dynamic, int category, int contactTest) {
    body->setDynamic(dynamic);
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contactTest);
    body->setCollisionBitmask(0);
    return body;
}

void attachScaledSensorBox(engine::Node* node, int category, int contactTest) {
    // A 40 x 60 sprite at scale 0.5 gets a 20 x 30 box; scaling the node later leaves it
    // unchanged.
    const engine::Size size(node->getContentSize().width * node->getScaleX(),
                            node->getContentSize().height * node->getScaleY());
    auto* body = engine::PhysicsBody::createBox(size, engine::PhysicsMaterial{0, 0, 0});
    node->setPhysicsBody(makeContactSensor(body, true, category, contactTest));
}
