#pragma once
#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

// The root of what the director runs. It covers the design size with its origin at (0, 0). A scene
// given a world (a physics scene, see PhysicsWorld.h) owns it and the director steps it every frame.
class Scene : public Node {
public:
    static Scene* create();

    bool init() override;

    // Gives the scene the world it owns; set up once, before the scene runs.
    void setWorld(std::unique_ptr<SceneWorld> world) { _world = std::move(world); }
    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return _world ? _world->asPhysicsWorld() : nullptr; }
    // The frame's physics step of the scene's world, if it has one (the director's loop calls it).
    void stepPhysics(float dt);

protected:
    Scene();
    ~Scene() override;

private:
    std::unique_ptr<SceneWorld> _world;
};

}  // namespace engine
