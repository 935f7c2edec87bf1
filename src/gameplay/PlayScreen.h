#pragma once
#include <array>

#include "ads/AdvDelegate.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/math/Color.h"
#include "framework/BaseScreen.h"
#include "gameplay/models/HitBlink.h"

namespace engine {
class Label;
class PhysicsBody;
class PhysicsContact;
class Sprite;
}  // namespace engine

class FlyModel;
class InfiniteParallaxNode;
class MainPlaneModel;
class NodeFliesModel;

// One run of the game, from the first wave to game over, then back to a new menu. The whole game
// runs from onUpdate and counts frames (60 a second; the frame delta is not used): a second tick
// comes every 61st frame and drives the pause between levels, the boss's fire cycle and the item
// cooldown. Waves come one at a time; levels that are multiples of 5 are the boss alone. Contacts
// between the physics bodies of the plane, flies, bullets, items, the shield and the wall around
// the screen are booked by onContactBegin. It also receives the interstitial's result and pauses
// when one opens.
class PlayScreen : public BaseScreen, public AdvDelegate {
public:
    static constexpr int kStateStart = 1;
    static constexpr int kStatePlaying = 2;
    static constexpr int kStateGameOver = 3;

    // The HUD's z-orders on the layer, above every actor (the plane, flies, bullets, items and
    // their effects are all at 0) and the boss's bar, in the order the HUD's own parts overlap.
    static constexpr int kZHudLabels = 10;
    static constexpr int kZPauseMenu = 11;
    static constexpr int kZHealthBar = 15;
    static constexpr int kZHealthHeart = 16;

    // A hit that costs health pulses the health bar: it and its heart grow and the frame turns
    // red, a few times, as the actions tagged kActionTagHealthPulse of the bar's sprites.
    static constexpr HitBlink kHealthPulse{3, 5, 4};
    static constexpr float kPulseBarGrowth = 1.6f;
    static constexpr float kPulseHeartGrowth = 1.4f;
    static constexpr engine::Color3B kPulseFrameTint{255, 70, 70};
    static constexpr int kActionTagHealthPulse = 1;

    static constexpr int kWallCategory = 50;
    static constexpr int kWallContactTest = 12;
    // The plane's health that fills the bar.
    static constexpr float kFullHealth = 200;
    // Levels that are multiples of this are one boss wave.
    static constexpr int kBossEveryLevels = 5;
    static constexpr int kTicksBetweenLevels = 3;
    // An interstitial after every fourth completed level.
    static constexpr int kLevelsPerInterstitial = 4;
    // countFrame after the "GAME OVER" label has gone: the run is over.
    static constexpr int kGameOverDoneFrame = 40;
    static constexpr const char* kKeyCountAds = "key_count_ads";

    // Every field zero; the caller hands it to BaseAppManager::switchScreen.
    static PlayScreen* create();

    void onUpdate(float dt) override;
    void onCreate() override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Every key is ignored here, the back key included.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Status 2 (the interstitial is showing) pauses the run, unless it is already paused or this
    // screen is no longer shown.
    void onShowFull(int status, int network) override;

    // The pause button: physics and the director stop, the pause dialog opens.
    void pause();
    // `point` clamped into 20..700 x 20..1180.
    static engine::Vec2 checkTouch(const engine::Vec2& point);
    // A contact rule: what happens when a body of category `first` touches one of `second` (null:
    // nothing). The rule gets the bodies in that order, and the first contact point.
    using ContactAction = void (PlayScreen::*)(engine::PhysicsBody*, engine::PhysicsBody*, const engine::Vec2&);
    struct ContactRule {
        int first;
        int second;
        ContactAction apply;
    };
    // Every pair of categories that can touch, one row each; onContactBegin applies the row.
    static const std::array<ContactRule, 10>& contactRules();
    // The begin-contact handler of every body pair the bitmasks let through; always true.
    bool onContactBegin(engine::PhysicsContact& contact);

    // --- what the desktop host reports ---
    int getState() const { return state; }
    int getGameLevel() const { return gameLevel; }
    int getScore() const { return score; }
    // The plane's health; once the plane is gone, the health it had when it went.
    int getPlaneHealth() const;

protected:
    PlayScreen() = default;
    ~PlayScreen() override;

    void initElementsBG();
    void addWall();
    void initHealthBar();
    void switchStateGame(int newState);
    void handleInitGame();
    void handlePlayGame();
    void handleGameover();
    void updateMain();

    // The wave step of a playing frame: next wave or level, enemy fire, the laser.
    void updateFlies();
    // Maybe drops an item at `point` (cooldown and the plane's health decide).
    void initItem(const engine::Vec2& point);
    void handleFlyBeShoot(FlyModel* fly, int damage, const engine::Vec2& point);
    void handleMainBeShoot(int damage, const engine::Vec2& point);

    int state = 0;
    int countFrame = 0;
    int bossShootPhase = 0;
    int itemCooldown = 0;
    int waitNextLevel = 0;
    bool isTouching = false;
    BaseLayer* layer = nullptr;  // held by the scene while this screen is shown
    int countAds = 0;
    engine::Vec2 touchPos;
    engine::Vec2 lastTouchPos;
    engine::Vec2 moveDelta;
    int score = 0;
    int gameLevel = 0;
    int moveDirection = 0;
    int wavesLeft = 0;
    engine::Label* lblScore = nullptr;
    engine::Label* lblLevel = nullptr;
    InfiniteParallaxNode* background = nullptr;
    MainPlaneModel* mainPlane = nullptr;  // null before the first frame and once the plane is gone
    // At most one wave, the current one; held from its creation until it is erased.
    engine::RefVector<NodeFliesModel> listNodeFlies;
    engine::Sprite* healthBar = nullptr;
    int countWaveAds = 0;

private:
    // The three parts of updateFlies.
    void advanceWaves();
    void enemyFire();
    void burnWithLaser();
    void completeLevel();

    // The rules, one per row of contactRules().
    // A bullet reaches the wall around the field and goes.
    void leaveField(engine::PhysicsBody* wall, engine::PhysicsBody* leaving, const engine::Vec2& point);
    void ramFly(engine::PhysicsBody* plane, engine::PhysicsBody* fly, const engine::Vec2& point);
    void hitPlane(engine::PhysicsBody* plane, engine::PhysicsBody* bullet, const engine::Vec2& point);
    void eatItem(engine::PhysicsBody* plane, engine::PhysicsBody* item, const engine::Vec2& point);
    void shootFly(engine::PhysicsBody* fly, engine::PhysicsBody* bullet, const engine::Vec2& point);
    void shieldCrushesFly(engine::PhysicsBody* shield, engine::PhysicsBody* fly, const engine::Vec2& point);
    void shieldStopsBullet(engine::PhysicsBody* shield, engine::PhysicsBody* bullet, const engine::Vec2& point);
    void shieldBrushesItem(engine::PhysicsBody* shield, engine::PhysicsBody* item, const engine::Vec2& point);
    // An ordinary fly rammed by the plane or the shield: it dies without score or item.
    void crushFly(FlyModel* fly);
    // The current wave's removeFromNode; nothing when there is no wave.
    void removeFromWave(FlyModel* fly);
    // The bar's fill: health / 200, at least 0.
    void showHealth();
    void pulseHealthBar();
    void startGameOverLabel();
    void finishRun();
    // Forgets every node of the layer that is going away.
    void forgetLayer();

    engine::RefPtr<engine::EventListenerPhysicsContact> contactListener;
    int healthLeft = 0;
    // The health bar's frame and heart, beside its fill healthBar; held by the layer.
    engine::Sprite* healthFrame = nullptr;
    engine::Sprite* healthHeart = nullptr;
};
