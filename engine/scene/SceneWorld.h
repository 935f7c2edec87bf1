#pragma once

namespace engine {

class PhysicsWorld;

// What a scene needs of the world it owns: one step per frame. The physics world implements it, so
// the scene graph owns a world without reaching up into physics.
class SceneWorld {
public:
    virtual ~SceneWorld() = default;
    virtual void step(float dt) = 0;
    virtual PhysicsWorld* asPhysicsWorld() = 0;
};

}  // namespace engine
