// One headless frame of the director: 2,000 sprites, each running a move inside a sequence (kept
// going by a repeat-forever so every iteration measures the same steady state). Argument 0 runs
// without a renderer (the tests' headless mode); 1 also visits the tree into the null backend, so
// the scene walk and the sprites' vertex building are counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;

void populate(Scene* scene) {
    Texture2D* texture = Texture2D::createWithRGBA(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 24);
        auto* there = MoveBy::create(1.0f + static_cast<float>(i % 7) * 0.1f, Vec2(0, 120));
        auto* back = MoveBy::create(1.0f, Vec2(0, -120));
        sprite->runAction(RepeatForever::create(Sequence::create(there, back)));
        scene->addChild(sprite);
    }
}

void BM_MainLoop2000MovingSprites(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    NullRenderer renderer;
    if (state.range(0) == 1) director->setRenderer(&renderer);
    director->runWithScene(Scene::create());
    populate(director->getRunningScene());
    director->mainLoop(1.0f / 60);  // drains the set-up's autoreleased objects
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * kSprites);
    director->reset();
}
BENCHMARK(BM_MainLoop2000MovingSprites)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
