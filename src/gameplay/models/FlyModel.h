#pragma once
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class FiniteTimeAction;
}  // namespace engine

// One enemy: a flapping fly of look 1 or 2, or the boss. The wave that owns it places it and
// drives its path; contact handling books hits through beShoot. Effects, hit flashes and bullets
// go to the enemy's parent layer. A dead enemy stays in the scene until its owner removes it.
class FlyModel : public engine::Sprite {
public:
    static constexpr int kTypeBoss = 0;
    static constexpr int kTypeSmall = 1;
    static constexpr int kTypeLarge = 2;

    static constexpr int kCategory = 2;
    static constexpr int kContactTest = 5;
    // The boss's bar fill among the bar's sprites.
    static constexpr int kTagHealthFill = 1;
    // The boss's bar on the boss's layer: above every actor there (they are all at 0), so shots
    // fired after the boss do not cover it.
    static constexpr int kZHealthBar = 5;
    // Above this height the boss is still coming down and cannot be hurt.
    static constexpr float kBossShieldedAboveY = 1200;
    static constexpr int kPatternCount = 7;

    // Already animating, with its body; the caller places it and adds it to a layer.
    static FlyModel* create(int type, int level, bool isBoss);

    // The endless flap of the three frames; called by create.
    void runAnimation();

    bool isBoss() const { return boss; }
    int getValue() const { return value; }
    int getHealth() const { return health; }
    int getMaxHealth() const { return maxHealth; }
    int getType() const { return type; }
    int getLevel() const { return level; }

    // Runs copies of `actions` one after the other, then `callback` itself (not copied), so one
    // path can drive every fly of a wave while each keeps its own finish call-back.
    void move(const engine::RefVector<engine::FiniteTimeAction>& actions, engine::FiniteTimeAction* callback);
    // Boss: down to (360, 950), then a sway between x 260 and 460 for ever.
    void moveTypeBoss();
    // Boss: the bar background and its fill (tag kTagHealthFill), laid out in the boss's own
    // coordinates on a node beside the boss at kZHealthBar, which rides on the boss wherever it
    // moves and leaves the scene with it. Call once the boss is on its layer.
    void setHealthBar();
    // The bar's node (null before setHealthBar); its sprites are its children.
    engine::Node* getHealthBar() const { return healthBar.get(); }
    using Sprite::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onExit() override;
    // Boss: the fill's x scale becomes health / maxHealth.
    void updateHealthBoss();

    // A hit of `damage` at `position` (the parent's space): flash, sound and the damage. Returns
    // the enemy's value when this hit killed it (and the death effect has played), else 0.
    int beShoot(int damage, engine::Vec2 position);
    // Burst, sound, body disabled; the enemy itself is left where it is.
    void die();
    // One bullet aimed straight at `target`.
    void shoot(const engine::Vec2& target);
    // Boss: one volley of a pattern drawn from those the level unlocks.
    void shootTypeBoss();
    // Boss: one volley of pattern 1..kPatternCount, running alongside the sway.
    void shootPattern(int pattern);

private:
    FlyModel() = default;

    void initFly(int flyType, int flyLevel, bool isBoss);
    void attachBody();
    void showHitFlash(const engine::Vec2& position);
    // An enemy bullet at `at`, added to the parent.
    void fireBullet(int bulletType, float power, float angle, const engine::Vec2& at);
    // The step of one volley of `pattern`, with that volley's own counters.
    std::function<void()> makeVolleyStep(int pattern);

    int type = 0;
    int level = 0;
    int maxHealth = 0;
    int health = 0;
    int value = 0;
    bool boss = false;
    engine::RefPtr<engine::Node> healthBar;
};
