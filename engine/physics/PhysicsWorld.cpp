#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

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
    const AffineTransform nodeToWorld = parentToWorld.concat(node->getNodeToParentTransform());
    for (Node* child : node->getChildren()) gatherShapes(child, nodeToWorld, rotation);
}

void PhysicsWorld::dispatchNewContacts() {
    const std::vector<ContactCandidate>& touching = _detector.findContacts();
    // Both lists are sorted by key, so the new contacts come out in body creation order.
    std::vector<const ContactCandidate*> fresh;
    auto previous = _touching.begin();
    for (const ContactCandidate& candidate : touching) {
        previous = std::lower_bound(previous, _touching.end(), candidate.key);
        if (previous == _touching.end() || *previous != candidate.key) fresh.push_back(&candidate);
    }
    _touching.clear();
    std::transform(touching.begin(), touching.end(), std::back_inserter(_touching),
                   [](const ContactCandidate& candidate) { return candidate.key; });
    if (fresh.empty()) return;

    // Everything a callback could release stays alive until the last contact of the step is out.
    std::vector<PhysicsContact> contacts;
    std::vector<ContactKey> keys;
    RefVector<Ref> keepAlive;
    contacts.reserve(fresh.size());
    for (const ContactCandidate* candidate : fresh) {
        contacts.emplace_back(candidate->shapeA, candidate->shapeB, _detector.getContactData(*candidate));
        keys.push_back(candidate->key);
        for (PhysicsShape* shape : {candidate->shapeA, candidate->shapeB}) {
            keepAlive.pushBack(shape->getBody());
            keepAlive.pushBack(shape->getBody()->getNode());
        }
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<ContactKey> undelivered;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        PhysicsContact& contact = contacts[i];
        if (!isStillLive(contact.getShapeA(), keys[i], true) || !isStillLive(contact.getShapeB(), keys[i], false)) {
            undelivered.push_back(keys[i]);
            continue;
        }
        dispatcher->dispatchEvent(contact);
    }
    // A contact never delivered has not begun: if its bodies come back still touching, it is new.
    for (const ContactKey& key : undelivered) {
        _touching.erase(std::lower_bound(_touching.begin(), _touching.end(), key));
    }
}

}  // namespace engine
