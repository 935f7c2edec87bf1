#pragma once
#include "engine/scene/Sprite.h"

// One projectile, the player's or an enemy's: a sprite with a contact-only body that flies 1500
// units in a straight line and removes itself when the move ends. Contact handling reads its
// damage and takes it out early through collision().
class BulletModel : public engine::Sprite {
public:
    // Player's bullets: type 1 blue, 2 red.
    static constexpr int kTypeBlue = 1;
    static constexpr int kTypeRed = 2;

    static constexpr int kCategoryMain = 4;
    static constexpr int kContactTestMain = 50;
    static constexpr int kCategoryFly = 8;
    static constexpr int kContactTestFly = 55;

    static constexpr float kFlightLength = 1500;
    static constexpr float kFlightSecondsMain = 1.3f;
    static constexpr float kFlightSecondsFly = 2.0f;

    // `angle` in degrees; the caller places the bullet and adds it to a layer before the next frame.
    static BulletModel* create(bool isMain, int type, float power, float angle);

    // power x 10; callers truncate it to an integer.
    float getDamage() const { return damage; }
    // Stops the flight, disables the body and leaves the parent; the bullet must not be used after.
    void collision();

    // Flight at angle + 90 degrees (0 is straight up) over 1.3 s.
    void moveTypeMain(float angle);
    // Flight at `angle` degrees (-90 is straight down) over 2 s.
    void moveTypeFly(float angle);

private:
    BulletModel() = default;

    void initBullet(bool isMain, int type, float power, float angle);
    void applyLook(bool isMain, int type, float power);
    void attachBody(bool isMain);
    void flyAlong(double degrees, float seconds);

    float damage = 0;
};
