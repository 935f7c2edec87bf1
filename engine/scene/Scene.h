#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// The root of what the director runs. It covers the design size with its origin at (0, 0). A scene
// made with createWithPhysics owns a contact world that the director steps every frame.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();

    bool init() override;
    bool initWithPhysics();

    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }
    // The frame's physics step of the scene's world, if it has one (the director's loop calls it).
    void stepPhysics(float dt);

protected:
    Scene();
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

}  // namespace engine
