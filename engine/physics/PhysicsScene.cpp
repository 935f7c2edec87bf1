/*
 * Gives scenes a contact world; the scene owns it, and the world keeps a plain pointer back.
 */
#include "engine/physics/PhysicsScene.h"

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene* createSceneWithPhysics() {
    Scene* scene = Scene::create();
    if (scene) addPhysicsWorld(*scene);
    return scene;
}

void addPhysicsWorld(Scene& scene) { scene.setWorld(std::make_unique<PhysicsWorld>(&scene)); }

}  // namespace engine
