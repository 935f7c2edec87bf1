/*
 * Runs the contact workload through the engine's own scene, node and event classes. The
 * constructor builds a physics scene with tagged bodies, registers a contact listener and makes
 * the scene the running one. A step moves the nodes and then steps the physics world directly,
 * without the director's main loop. The director is shared by the whole process, so only one such
 * peer can be in use at a time.
 */
#include "bench/peers/EnginePeer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace peers {

using namespace engine;

EnginePeer::EnginePeer(const Workload& workload) : _workload(workload) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = createSceneWithPhysics();
    Node* layer = Node::create();
    scene->addChild(layer);
    const auto& bodies = workload.bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodySpec& spec = bodies[i];
        PhysicsBody* body = PhysicsBody::createBox({spec.width, spec.height}, {0, 0, 0});
        body->setCategoryBitmask(spec.category);
        body->setContactTestBitmask(spec.contactTest);
        body->setCollisionBitmask(0);
        // The tag carries the body's index to the contact listener, so it must match the position
        // in the workload's list.
        body->setTag(static_cast<int>(i));
        Node* node = Node::create();
        // Angles never change, so the rotation is set once here and step() only moves the node.
        node->setRotation(spec.angleDegrees);
        node->setPhysicsBody(body);
        layer->addChild(node);
        _nodes.push_back(node);
    }
    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](PhysicsContact& contact) {
        onBegin(static_cast<std::uint32_t>(contact.getShapeA()->getBody()->getTag()),
                static_cast<std::uint32_t>(contact.getShapeB()->getBody()->getTag()));
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    director->runWithScene(scene);
    _world = scene->getPhysicsWorld();
}

EnginePeer::~EnginePeer() { Director::getInstance()->reset(); }

void EnginePeer::step(int step) {
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const Placement at = _workload.placement(i, step);
        _nodes[i]->setPosition(at.x, at.y);
    }
    // Begin-contacts have to arrive during this call, since the caller may detach its recording
    // vector right after it.
    _world->step(1.0f / 60);
}

}  // namespace peers
