#include "engine/scene/Scene.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/scene/NodeServices.h"

namespace engine {

Scene::Scene() = default;

// Here, where PhysicsWorld is complete.
Scene::~Scene() = default;

Scene* Scene::create() { return handOut(new (std::nothrow) Scene(), &Scene::init); }

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(nodeServices().getWinSize());
    return true;
}

void Scene::stepPhysics(float dt) {
    if (_world) _world->step(dt);
}

}  // namespace engine
