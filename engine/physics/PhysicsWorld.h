#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Vec2.h"
#include "engine/physics/ContactDetector.h"
#include "engine/physics/ContactPairSet.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

class Node;
class Scene;

// The contact world of one scene. Contact-only: nothing is simulated. Each step walks the scene's
// running node tree, places every enabled body at its node's world position and rotation, finds the
// overlapping shape pairs that the bitmask rule lets through, and dispatches a begin-contact for each
// pair that did not overlap at the previous step. Contacts are collected first and dispatched after
// detection, ordered by body creation id, so callbacks may add, remove or disable bodies freely.
class PhysicsWorld final : public SceneWorld {
public:
    // Not retained: the scene owns its world.
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Called by the director once per frame after the scheduler. Nothing is integrated, so `dt`
    // only matters through the speed: a speed of 0 (or below) skips the step entirely.
    void step(float dt) override;
    PhysicsWorld* asPhysicsWorld() override { return this; }

    // Kept for the scene's set-up; bodies never move by themselves, so gravity has no effect.
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

    Scene* getScene() const { return _scene; }

private:
    void gatherShapes(Node* node, const AffineTransform& parentToWorld, float parentRotation);
    void dispatchNewContacts();

    Scene* _scene;
    Vec2 _gravity;
    float _speed = 1;
    bool _stepping = false;
    ContactDetector _detector;
    // The shape pairs touching at the last step; a pair not in here begins a contact.
    ContactPairSet _touching;
    // This step's new pairs, as indices into the detector's list, their contacts and what they
    // keep alive while they are dispatched; kept for their memory.
    std::vector<std::uint32_t> _fresh;
    std::vector<PhysicsContact> _contacts;
    RefVector<Ref> _keepAlive;
};

}  // namespace engine
