#include "engine/scene/Scene.h"

#include "engine/scene/NodeServices.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() = default;

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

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
