#pragma once
#include "engine/math/Geometry.h"
#include "engine/scene/Sprite.h"
#include "gameplay/models/HitBlink.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// The player's plane: moved by the finger's drag, fires a volley when the play screen asks, owns
// its weapon, its health and the countdowns of the laser and the shield, and shows its own
// particle effects. Bullets and hit effects go to the plane's parent layer.
class MainPlaneModel : public engine::Sprite {
public:
    static constexpr int kMaxHealth = 200;
    static constexpr int kCategory = 1;
    static constexpr int kContactTest = 30;
    static constexpr int kShieldCategory = 5;
    static constexpr int kShieldContactTest = 10;
    // Tags of the laser zone and the shield sprite among the plane's children.
    static constexpr int kTagLaserZone = 1;
    static constexpr int kTagShield = 2;
    // The tags of the shield's once-a-second countdown and of the hit flash among the plane's actions.
    static constexpr int kActionTagShieldTick = 1;
    static constexpr int kActionTagHitFlash = 2;
    static constexpr int kLaserSeconds = 10;
    static constexpr int kShieldSeconds = 15;
    // A hit blinks the plane red, so that it reads at play size as damage, unlike a pick-up.
    static constexpr HitBlink kHitFlash{5, 3, 3};
    static constexpr engine::Color3B kHitTint{255, 60, 60};

    // Banking directions of changeTexture.
    static constexpr int kDirectionLeft = 1;
    static constexpr int kDirectionRight = 2;
    static constexpr int kDirectionStraight = 3;

    static MainPlaneModel* create();

    // Adds the exhaust trail; called by create.
    void setParticle();

    int getHealth() const { return health; }
    int getBulletLevel() const { return bulletLevel; }
    int getBulletType() const { return bulletType; }
    int getDurationLaser() const { return durationLaser; }
    int getDurationShield() const { return durationShield; }

    // A hit at `position` (the parent layer's space): sparks, the plane blinking red and the damage,
    // unless the shield holds.
    void beShoot(int damage, engine::Vec2 position);
    void born() {}
    // Explosion, then the plane leaves its parent; it must not be used after.
    void die();
    // Moves by 1.5 x offset on each axis that stays strictly inside 50..670 x 50..1150.
    void move(const engine::Vec2& offset);
    // 1 banks left, 2 banks right, anything else flies straight.
    void changeTexture(int direction);

    // The item kinds of ItemModel; an unknown kind gives the laser.
    void setItem(int itemType);
    void itemLaser();
    void itemShield();
    void itemHealing();

    // One volley of the current weapon, unless the plane is dead or the laser is on.
    void shoot();
    void upBulletLevel() { ++bulletLevel; }
    // A new colour keeps the level; the colour already held raises the level instead.
    void setBulletType(int type);

    // Where the laser beam hits a fly's box `rect` (world space), or (0, 0) when it does not.
    engine::Vec2 checkCollisionLaser(const engine::Rect& rect) const;

private:
    MainPlaneModel() = default;

    void initPlane();
    void attachBody();
    void shootBlue(const engine::Vec2& origin);
    void shootRed(const engine::Vec2& origin);
    void fireBullet(const engine::Vec2& origin, float dx, float power, float angle);
    void shieldTick();
    void laserTick(engine::Node* zone, engine::ParticleSystem* beam);

    int health = 0;
    int bulletLevel = 0;
    int bulletType = 0;
    int durationLaser = 0;
    int durationShield = 0;
};
