#pragma once
// A physics scene with a play layer and the game's resource tables, for the plane, bullet and item
// tests: the models load their art through the image ids, and contacts are recorded by category.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "resources/Res.h"
#include "tests/support/GameHarness.h"

namespace gameplaytest {

// The children of `parent` of kind T, in drawing (and, at one z-order, arrival) order.
template <typename T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

class ModelSceneTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        engine::setRandomSeed(20240611);
        Res::getInstance()->initRes(0);
        runScene(engine::createSceneWithPhysics());
        scene()->getPhysicsWorld()->setGravity({0, 0});
        layer = engine::Node::create();
        scene()->addChild(layer);
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](engine::PhysicsContact& contact) {
            const int a = contact.getShapeA()->getBody()->getCategoryBitmask();
            const int b = contact.getShapeB()->getBody()->getCategoryBitmask();
            contacts.insert({std::min(a, b), std::max(a, b)});
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    }

    engine::Node* layer = nullptr;
    // Category pairs (smaller first) of every begin-contact reported so far.
    std::set<std::pair<int, int>> contacts;
};

}  // namespace gameplaytest
