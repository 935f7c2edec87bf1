#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/base/RefVector.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// A contact is still worth reporting when both bodies are enabled, attached to running nodes and
// the shapes still belong to them: earlier callbacks of the same step may have changed any of it.
bool isStillLive(const PhysicsShape* shape, const ContactKey& key, bool sideA) {
    const PhysicsBody* body = shape->getBody();
    if (!body || !body->isEnabled()) return false;
    if (body->getDisableCount() != (sideA ? key.disablesA : key.disablesB)) return false;
    const Node* node = body->getNode();
    return node && node->isRunning() && node->getPhysicsBody() == body;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene* scene) : _scene(scene) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
    // A step started from inside a contact callback would overwrite the contacts being dispatched.
    if (_speed <= 0 || _stepping || !_scene) return;
    _stepping = true;
    _touching.nextStep();
    _detector.clear();
    if (_scene->isRunning()) gatherShapes(_scene, AffineTransform::identity(), 0);
    dispatchNewContacts();
    _stepping = false;
}

void PhysicsWorld::gatherShapes(Node* node, const AffineTransform& parentToWorld, float parentRotation) {
    if (!node->isRunning()) return;
    const float rotation = parentRotation + node->getRotation();
    PhysicsBody* body = node->getPhysicsBody();
    if (body && body->isEnabled()) {
        const Vec2 position = parentToWorld.apply(node->getPosition());
        for (PhysicsShape* shape : body->getShapes()) _detector.addShape(shape, position, rotation);
    }
    // Most bodies are leaves: their own transform is only needed for children.
    if (node->getChildren().empty()) return;
    const AffineTransform nodeToWorld = parentToWorld.concat(node->getNodeToParentTransform());
    for (Node* child : node->getChildren()) gatherShapes(child, nodeToWorld, rotation);
}

void PhysicsWorld::dispatchNewContacts() {
    const std::vector<ContactCandidate>& touching = _detector.findTouching();
    _fresh.clear();
    for (std::uint32_t i = 0; i < touching.size(); ++i) {
        if (!_touching.touch(touching[i].key)) _fresh.push_back(i);
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Nobody to tell: the pairs still count as begun, as they would after a dispatch to no one.
    if (_fresh.empty() || !dispatcher->hasEventListener(PhysicsContact::listenerIdString())) return;
    // New contacts go out in body creation order.
    std::sort(_fresh.begin(), _fresh.end(),
              [&touching](std::uint32_t l, std::uint32_t r) { return touching[l].key < touching[r].key; });

    // Everything a callback could release stays alive until the last contact of the step is out.
    _contacts.reserve(_fresh.size());
    for (std::uint32_t index : _fresh) {
        const ContactCandidate& candidate = touching[index];
        _contacts.emplace_back(_detector, candidate);
        for (PhysicsShape* shape : {candidate.shapeA, candidate.shapeB}) {
            _keepAlive.pushBack(shape->getBody());
            _keepAlive.pushBack(shape->getBody()->getNode());
        }
    }
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        PhysicsContact& contact = _contacts[i];
        const ContactKey& key = touching[_fresh[i]].key;
        // A contact never delivered has not begun: if its bodies come back still touching, it is new.
        if (!isStillLive(contact.getShapeA(), key, true) || !isStillLive(contact.getShapeB(), key, false)) {
            _touching.forget(key);
            continue;
        }
        dispatcher->dispatchEvent(contact);
    }
    _keepAlive.clear();
    _contacts.clear();
}

}  // namespace engine
