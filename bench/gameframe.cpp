// One full game frame of the play screen at the heaviest loads the game makes, run through the
// director as the host runs it (frame queue, screen update, actions, contact physics, drawing,
// pool drain), with sound on:
//   - Wave: a holding wave of 40 flies in its grid, half a second after the plane began firing red
//     volleys of level 8 into it: bullets in flight, flies dying in bursts, items glowing and
//     drifting, the exhaust, the shield and healing hearts;
//   - BossVolley: the boss swaying at y 950 half-way through its five-bullet volley (pattern 1,
//     the heaviest a level-1 boss fires) while the red level-8 volleys hit it.
// Each iteration rebuilds the same seeded scene (untimed) and times 60 frames of it; "frame" is the
// time of one of those frames. Argument 0 runs headless (no renderer), 1 draws every frame into the
// offscreen software surface of the SDL renderer. "allocations" is heap allocations per frame.
// MakeBullet counts the allocations of making one bullet (the player's or a fly's) and adding it to
// the play layer, which starts its body and its flight; MakeFly, MakeItem and MakeEmitter do the
// same for a small fly, a shield item and a bare emitter of a hundred particles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "app/AppManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/BaseLayer.h"
#include "gameplay/NodeFliesModel.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "screens/GameScreens.h"

namespace {

constexpr float kFrameDt = 1.0f / 60;
constexpr int kTimedFrames = 60;
constexpr std::size_t kHoldingWave = 40;
constexpr int kRedLevel = 8;

// The play screen with what a scenario needs to set up reachable.
class BenchPlayScreen : public PlayScreen {
public:
    static BenchPlayScreen* create() {
        auto* screen = new BenchPlayScreen();
        screen->autorelease();
        return screen;
    }
    MainPlaneModel* plane() const { return mainPlane; }
    NodeFliesModel* wave() const { return listNodeFlies.empty() ? nullptr : listNodeFlies.front(); }
    BaseLayer* playLayer() const { return layer; }
    void setLevel(int level) { gameLevel = level; }

private:
    BenchPlayScreen() = default;
};

engine::Director& director() { return *engine::Director::getInstance(); }

void frame() { director().mainLoop(kFrameDt); }

// AppManager as the running scene, started as the app starts (sound on), once per process.
AppManager* startApp() {
    static AppManager* app = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string writable = std::string(tmp ? tmp : "/tmp") + "/gw_bench_gameframe/";
        engine::FileUtils& files = engine::FileUtils::instance();
        files.createDirectory(writable);
        files.setWritablePath(writable);
        files.setSearchPaths({GW_ASSETS_DIR});
        director().setFrameSize({engine::Director::kDesignWidth, engine::Director::kDesignHeight});
        installGameScreens();
        AppManager* manager = AppManager::getInstance();
        director().runWithScene(manager);
        director().applyPendingScene();
        manager->startApp();
        return manager;
    }();
    return app;
}

// A fresh run under `seed`, on its first playing frame (plane made, no wave yet).
BenchPlayScreen* newRun(std::uint64_t seed) {
    engine::setRandomSeed(seed);
    BenchPlayScreen* screen = BenchPlayScreen::create();
    startApp()->switchScreen(screen);
    frame();
    return screen;
}

// While a scenario is set up the plane must neither clear the sky nor die.
void stripPlayerBullets(BaseLayer* layer) {
    for (engine::Node* child : std::vector<engine::Node*>(layer->getChildren())) {
        auto* bullet = dynamic_cast<BulletModel*>(child);
        if (bullet && bullet->getPhysicsBody()->getCategoryBitmask() == BulletModel::kCategoryMain) {
            bullet->removeFromParent();
        }
    }
}

// Red weapon of level 8 (every bullet but the outer two large), shield, healing hearts, and one
// item of each kind drifting over the upper half of the screen.
void armForTheHeaviestLoad(BenchPlayScreen* screen) {
    MainPlaneModel* plane = screen->plane();
    while (plane->getBulletLevel() < kRedLevel) plane->setItem(ItemModel::kTypeShotRed);
    plane->setItem(ItemModel::kTypeShield);
    plane->setItem(ItemModel::kTypeShield);
    plane->setItem(ItemModel::kTypeHealing);
    for (int kind = ItemModel::kTypeLaser; kind <= ItemModel::kTypeHealing; ++kind) {
        ItemModel* item = ItemModel::create(kind);
        item->setPosition(80.f + 110.f * static_cast<float>(kind - 1), 650);
        screen->playLayer()->addChild(item);
    }
}

// The first seed whose first wave is a holding wave of 40.
std::uint64_t holdingWaveSeed() {
    static const std::uint64_t seed = [] {
        for (std::uint64_t candidate = 1;; ++candidate) {
            BenchPlayScreen* screen = newRun(candidate);
            frame();
            if (screen->wave() && screen->wave()->getVectorFlies().size() == kHoldingWave) return candidate;
        }
    }();
    return seed;
}

// The wave is all on screen once its last fly has curved into its slot.
void buildWaveScene() {
    BenchPlayScreen* screen = newRun(holdingWaveSeed());
    frame();
    screen->plane()->setItem(ItemModel::kTypeShield);
    FlyModel* last = screen->wave()->getVectorFlies().back();
    const engine::Vec2 slot = NodeFliesModel::slotOf(static_cast<int>(kHoldingWave) - 1);
    while (last->getPosition().distance(slot) > 0.5f) {
        frame();
        stripPlayerBullets(screen->playLayer());
    }
    armForTheHeaviestLoad(screen);
    // Half a second of volleys, so the timed frames begin with bullets in flight and flies dying.
    for (int i = 0; i < 30; ++i) frame();
}

// The boss down at its sway, one second into pattern 1.
void buildBossScene() {
    BenchPlayScreen* screen = newRun(1);
    screen->setLevel(PlayScreen::kBossEveryLevels);
    frame();
    screen->plane()->setItem(ItemModel::kTypeShield);
    FlyModel* boss = screen->wave()->getVectorFlies().front();
    for (int i = 0; i < 5 * 60; ++i) {
        frame();
        stripPlayerBullets(screen->playLayer());
    }
    armForTheHeaviestLoad(screen);
    boss->shootPattern(1);
    for (int i = 0; i < 60; ++i) frame();
}

// What is on screen when the timed frames begin.
struct Load {
    double flies = 0;
    double bullets = 0;
    double items = 0;
    double particles = 0;
};

void countLoad(const engine::Node* node, Load& load) {
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<FlyModel*>(child)) ++load.flies;
        if (dynamic_cast<BulletModel*>(child)) ++load.bullets;
        if (dynamic_cast<ItemModel*>(child)) ++load.items;
        if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(child)) {
            load.particles += static_cast<double>(emitter->getParticleCount());
        }
        countLoad(child, load);
    }
}

void runScenario(benchmark::State& state, void (*build)()) {
    startApp();
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (state.range(0) == 1) {
        renderer = engine::SdlRenderer::createOffscreen({engine::Director::kDesignWidth, engine::Director::kDesignHeight});
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
    }
    Load load;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        director().setRenderer(nullptr);
        build();
        load = Load();
        countLoad(director().getRunningScene(), load);
        director().setRenderer(renderer.get());
        state.ResumeTiming();
        const std::uint64_t before = bench::allocationsSoFar();
        for (int i = 0; i < kTimedFrames; ++i) frame();
        allocations += bench::allocationsSoFar() - before;
    }
    director().setRenderer(nullptr);
    state.counters["flies"] = load.flies;
    state.counters["bullets"] = load.bullets;
    state.counters["items"] = load.items;
    state.counters["particles"] = load.particles;
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kTimedFrames);
    state.counters["frame"] =
        benchmark::Counter(kTimedFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GameFrame_Wave(benchmark::State& state) { runScenario(state, buildWaveScene); }
void BM_GameFrame_BossVolley(benchmark::State& state) { runScenario(state, buildBossScene); }

// Counts the allocations of making a node with `make` and adding it to the play layer; the node
// is taken out again (untimed) before the next one.
void runMaker(benchmark::State& state, const std::function<engine::Node*()>& make) {
    BenchPlayScreen* screen = newRun(1);
    director().setRenderer(nullptr);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::allocationsSoFar();
        engine::Node* node = make();
        screen->playLayer()->addChild(node);
        allocations += bench::allocationsSoFar() - before;
        state.PauseTiming();
        node->removeFromParent();
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_MakeBullet(benchmark::State& state) {
    const bool isMain = state.range(0) == 1;
    runMaker(state, [isMain] { return BulletModel::create(isMain, isMain ? BulletModel::kTypeRed : 0, 1, 0); });
}

void BM_MakeFly(benchmark::State& state) {
    runMaker(state, [] { return FlyModel::create(FlyModel::kTypeSmall, 1, false); });
}

void BM_MakeItem(benchmark::State& state) {
    runMaker(state, [] { return ItemModel::create(ItemModel::kTypeShield); });
}

// A bare emitter of the size of a fly's death burst.
void BM_MakeEmitter(benchmark::State& state) {
    runMaker(state, [] { return engine::ParticleSystem::create(100); });
}

BENCHMARK(BM_GameFrame_Wave)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_GameFrame_BossVolley)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_MakeBullet)->Arg(0)->Arg(1)->ArgName("players")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeFly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeEmitter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
