#pragma once
// Scene tests of the play screen: AppManager is the running scene (with its physics world) and the
// play screen is switched in as the menu's play button does. PlayScreenProbe opens the screen's
// fields to the tests so they can read the frame counters and set up a level or a cooldown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Label.h"
#include "framework/BaseLayer.h"
#include "gameplay/NodeFliesModel.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "resources/Res.h"
#include "tests/support/GameHarness.h"

namespace playtest {

class PlayScreenProbe : public PlayScreen {
public:
    static PlayScreenProbe* create() { return engine::handOut(new (std::nothrow) PlayScreenProbe()); }

    using PlayScreen::bossShootPhase;
    using PlayScreen::countFrame;
    using PlayScreen::countWaveAds;
    using PlayScreen::gameLevel;
    using PlayScreen::healthBar;
    using PlayScreen::initItem;
    using PlayScreen::itemCooldown;
    using PlayScreen::layer;
    using PlayScreen::lblLevel;
    using PlayScreen::lblScore;
    using PlayScreen::listNodeFlies;
    using PlayScreen::mainPlane;
    using PlayScreen::moveDelta;
    using PlayScreen::moveDirection;
    using PlayScreen::touchPos;
    using PlayScreen::waitNextLevel;
    using PlayScreen::wavesLeft;

private:
    PlayScreenProbe() = default;
};

class PlayScreenTest : public testsupport::DirectorTest {
protected:
    static constexpr int kTickFrames = 61;

    void SetUp() override {
        engine::setRandomSeed(9);
        Res::getInstance()->initRes(0);
        app = AppManager::getInstance();
        runScene(app);
    }
    // The screens live in AppManager's stack: their layers leave while the scene exits.
    ~PlayScreenTest() override { director().reset(); }

    // The screen switched in, before its first frame (state 1).
    void openScreen() {
        screen = PlayScreenProbe::create();
        app->switchScreen(screen);
    }
    // The first frame has made the plane: state 2, no wave yet.
    void startPlaying() {
        openScreen();
        step();
    }
    // The first wave exists (second frame).
    void startWithWave() {
        startPlaying();
        step();
        ASSERT_EQ(screen->listNodeFlies.size(), 1u);
    }

    BaseLayer* layer() const { return screen->layer; }
    MainPlaneModel* plane() const { return screen->mainPlane; }
    NodeFliesModel* wave() const { return screen->listNodeFlies.empty() ? nullptr : screen->listNodeFlies.front(); }
    std::vector<FlyModel*> waveFlies() const {
        std::vector<FlyModel*> flies;
        if (wave()) flies.assign(wave()->getVectorFlies().begin(), wave()->getVectorFlies().end());
        return flies;
    }
    float barScale() const { return screen->healthBar->getScaleX(); }

    // The layer's children of kind T.
    template <typename T>
    std::vector<T*> onLayer() const {
        std::vector<T*> found;
        for (engine::Node* child : layer()->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }
    std::vector<BulletModel*> bulletsOf(int category) const {
        std::vector<BulletModel*> found;
        for (BulletModel* bullet : onLayer<BulletModel>()) {
            if (bullet->getPhysicsBody()->getCategoryBitmask() == category) found.push_back(bullet);
        }
        return found;
    }
    // How many of the layer's bullets of `category` arrived after `newest`, which moves on to the
    // latest of them. Bullets leave at the wall while others come, so counts alone cannot tell.
    int newcomers(int category, std::uint64_t& newest) const {
        int count = 0;
        std::uint64_t latest = newest;
        for (BulletModel* bullet : bulletsOf(category)) {
            if (bullet->getOrderOfArrival() <= newest) continue;
            ++count;
            latest = std::max(latest, bullet->getOrderOfArrival());
        }
        newest = latest;
        return count;
    }
    bool onLayerNow(const engine::Node* node) const {
        for (engine::Node* child : layer()->getChildren()) {
            if (child == node) return true;
        }
        return false;
    }

    // Empties the current wave the way its flies would leave it, so the next frame ends the wave.
    void clearWave() {
        for (FlyModel* fly : waveFlies()) wave()->removeFromNode(fly);
    }
    // Ends the current level: its last wave is emptied and the next frame erases it.
    void finishLevel() {
        screen->wavesLeft = 1;
        clearWave();
        step();
    }
    // Skips the pause between levels and lets the next frame make the next wave.
    void nextWaveNow() {
        screen->waitNextLevel = 0;
        step();
        ASSERT_NE(wave(), nullptr);
    }
    // From a wave under way straight to level 5's boss wave; the boss is on its own flight.
    FlyModel* toBossFight() {
        screen->gameLevel = 4;
        finishLevel();
        nextWaveNow();
        EXPECT_TRUE(wave() && wave()->isBoss());
        return wave() && !waveFlies().empty() ? waveFlies().front() : nullptr;
    }
    // Holds every fly of the wave where it is (their flights stop).
    void freezeWave() {
        for (FlyModel* fly : waveFlies()) fly->stopAllActions();
    }

    // Adds `node` to the play layer at `position`; it touches what overlaps it at the next step.
    template <typename T>
    T* put(T* node, const engine::Vec2& position) {
        node->setPosition(position);
        layer()->addChild(node);
        return node;
    }
    BulletModel* putEnemyBullet(const engine::Vec2& position, float power = 3.1f) {
        BulletModel* bullet = put(BulletModel::create(false, 0, power, -90), position);
        bullet->stopAllActions();
        return bullet;
    }
    BulletModel* putPlayerBullet(const engine::Vec2& position, float power = 1) {
        BulletModel* bullet = put(BulletModel::create(true, BulletModel::kTypeRed, power, 0), position);
        bullet->stopAllActions();
        return bullet;
    }

    // A shield for `shields` x 15 s, so that enemy fire cannot end the run of a long test.
    void shieldPlane(int shields = 1) {
        for (int i = 0; i < shields; ++i) plane()->setItem(ItemModel::kTypeShield);
    }
    // Player's bullets of `power` 3, enough to bring `health` down, all on `fly` at once.
    void burstOn(const FlyModel* fly, int health) {
        for (int damage = 0; damage < health + 30; damage += 30) putPlayerBullet(fly->getPosition(), 3);
    }

    // Runs frames until the screen has been told to the next second tick (countFrame back to 0).
    void stepToTick() {
        do {
            step();
        } while (screen->countFrame != 0);
    }

    bool adRequested() const { return log.contains("Can't not find static method showAdFull"); }

    AppManager* app = nullptr;
    PlayScreenProbe* screen = nullptr;  // kept by the screen stack
};

}  // namespace playtest
