#pragma once

namespace engine {

class Scene;

// A scene that owns a contact world, which the director steps every frame.
Scene* createSceneWithPhysics();
// Gives a scene made elsewhere (a subclass's own init) its contact world.
void addPhysicsWorld(Scene& scene);

}  // namespace engine
