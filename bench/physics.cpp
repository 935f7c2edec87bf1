// One contact step of a busy play scene: 40 flies, 300 turned bullets, 20 items, the shield circle
// and the wall. The world's step (tree walk, sort-and-sweep, exact tests, begin-contact diff) is set
// against an all-pairs check of the same placed shapes. The argument widens the scene k times at the
// same density, to show how each grows with the number of bodies. Bullets fly on between steps as in
// play (a few units a frame, wrapping round), so no run sees the same input twice; moving them is
// part of every figure.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/physics/ContactDetector.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kWidth = 720, kHeight = 1200;

Node* addBody(Node* layer, PhysicsBody* body, int category, int contactTest, bool dynamic, Vec2 position,
              float rotation = 0) {
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contactTest);
    body->setCollisionBitmask(0);
    body->setDynamic(dynamic);
    Node* node = Node::create();
    node->setPosition(position);
    node->setRotation(rotation);
    node->setPhysicsBody(body);
    layer->addChild(node);
    return node;
}

struct Bullet {
    Node* node;
    float speed;  // units a frame, up for the player's, down for the enemies'
};

// The play scene, `k` screens wide; its bullets are listed in `bullets`.
Scene* makeScene(int k, std::vector<Bullet>& bullets) {
    Scene* scene = createSceneWithPhysics();
    scene->getPhysicsWorld()->setGravity({0, 0});
    Node* layer = Node::create();
    scene->addChild(layer);
    Random random(7);
    // A random point of the scene, reaching `margin` past its sides.
    auto anywhere = [&](int margin) {
        const int x = random.nextInt(-margin, static_cast<int>(kWidth) * k + margin);
        const int y = random.nextInt(-margin, static_cast<int>(kHeight) + margin);
        return Vec2(static_cast<float>(x), static_cast<float>(y));
    };
    const PhysicsMaterial none{0, 0, 0};
    addBody(layer, PhysicsBody::createEdgeBox({kWidth * k + 140, 1280}, {100, 0, 0}, 30), 50, 12, false,
            {kWidth * k / 2, 600});
    for (int screen = 0; screen < k; ++screen) {
        const float left = kWidth * screen;
        for (int i = 0; i < 40; ++i) {
            addBody(layer, PhysicsBody::createBox({70, 60}, none), 2, 5, true,
                    {left + 45 + 90.0f * (i % 8), 800 + 80.0f * static_cast<float>(i / 8)});
        }
        for (int i = 0; i < 20; ++i) addBody(layer, PhysicsBody::createBox({50, 50}, none), 22, 1, false, anywhere(0));
        addBody(layer, PhysicsBody::createCircle(80, none), 5, 10, false, {left + 360, 200});
    }
    for (int i = 0; i < 300 * k; ++i) {
        const bool player = i % 3 != 0;
        const Size size = player ? Size(14, 36) : Size(16, 16);
        Node* node = addBody(layer, PhysicsBody::createBox(size, none), player ? 4 : 8, player ? 50 : 55, true,
                             anywhere(60), static_cast<float>(random.nextInt(0, 359)));
        bullets.push_back({node, player ? 12.0f : -8.0f});
    }
    return scene;
}

// The same placements the world computes, put into a detector by hand.
void fill(ContactDetector& detector, Node* layer) {
    detector.clear();
    for (Node* node : layer->getChildren()) {
        const Vec2 position = layer->convertToWorldSpace(node->getPosition());
        for (PhysicsShape* shape : node->getPhysicsBody()->getShapes()) {
            detector.addShape(shape, position, node->getWorldRotation());
        }
    }
}

class PlayScene : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        Director::getInstance()->reset();
        bullets.clear();
        scene = makeScene(static_cast<int>(state.range(0)), bullets);
        Director::getInstance()->runWithScene(scene);
        layer = scene->getChildren().front();
    }
    void TearDown(const benchmark::State&) override { Director::getInstance()->reset(); }

    // One frame of flight; a bullet leaving past the wall comes back in on the other side.
    void flyBullets() {
        for (const Bullet& bullet : bullets) {
            float y = bullet.node->getPositionY() + bullet.speed;
            if (y > kHeight + 60) y -= kHeight + 120;
            if (y < -60) y += kHeight + 120;
            bullet.node->setPositionY(y);
        }
    }

    Scene* scene = nullptr;
    Node* layer = nullptr;
    std::vector<Bullet> bullets;
};

BENCHMARK_DEFINE_F(PlayScene, WorldStep)(benchmark::State& state) {
    PhysicsWorld* world = scene->getPhysicsWorld();
    world->step(1.0f / 60);
    for (auto _ : state) {
        flyBullets();
        world->step(1.0f / 60);
    }
    state.counters["bodies"] = static_cast<double>(layer->getChildrenCount());
}

BENCHMARK_DEFINE_F(PlayScene, SweepAndPrune)(benchmark::State& state) {
    ContactDetector detector;
    std::size_t contacts = 0;
    for (auto _ : state) {
        flyBullets();
        fill(detector, layer);
        contacts = detector.findContacts().size();
    }
    state.counters["contacts"] = static_cast<double>(contacts);
}

BENCHMARK_DEFINE_F(PlayScene, AllPairs)(benchmark::State& state) {
    ContactDetector detector;
    std::size_t contacts = 0;
    for (auto _ : state) {
        flyBullets();
        fill(detector, layer);
        contacts = detector.findContactsBruteForce().size();
    }
    state.counters["contacts"] = static_cast<double>(contacts);
}

BENCHMARK_REGISTER_F(PlayScene, WorldStep)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(PlayScene, SweepAndPrune)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(PlayScene, AllPairs)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
