/*
 * Builds a projectile and sends it along one straight line until the flight runs out or a hit ends
 * it. The look and the screen rescale come before the body, because the body's box is measured
 * from the scaled sprite. The flight is one action sequence on the bullet itself, so after adding
 * the bullet to a parent the caller need not track it.
 */
#include "gameplay/models/BulletModel.h"

#include <cmath>
#include <new>
#include <numbers>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/physics/PhysicsBody.h"
#include "gameplay/models/ContactSensor.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "util/Util.h"

namespace {

// Tells applyLook to leave the texture alone, as for enemy types 1 and 2.
constexpr int kNoImage = -1;

// Image ids of the bullet kinds.
int imageOf(bool isMain, int type) {
    if (isMain) {
        switch (type) {
            case BulletModel::kTypeBlue: return img::kPowBlue;
            case BulletModel::kTypeRed: return img::kPowRed;
            default: return kNoImage;
        }
    }
    switch (type) {
        case 0: return img::kEnemyShot;
        case 3: return img::kSkill1;
        case 4: return img::kSkill2;
        case 5: return img::kSkill3;
        case 6: return img::kSkill4;
        default: return kNoImage;
    }
}

// The player's bullets grow with their power; the enemies' keep the size of their art.
double scaleOf(bool isMain, int type, float power) {
    // Power 3 gives 0.76 for a blue bullet and 1.0 for a red one.
    if (!isMain) return 1.0;
    if (type == BulletModel::kTypeBlue) return power * 0.12 + 0.4;
    if (type == BulletModel::kTypeRed) return power * 0.2 + 0.4;
    return 1.0;
}

}  // namespace

BulletModel* BulletModel::create(bool isMain, int type, float power, float angle) {
    return engine::handOut(new (std::nothrow) BulletModel(), &BulletModel::initBullet, isMain, type, power, angle);
}

void BulletModel::initBullet(bool isMain, int type, float power, float angle) {
    init();
    damage = power * 10;
    applyLook(isMain, type, power);
    // The engine turns clockwise, so the image turns counter-clockwise by `angle`.
    setRotation(-angle);
    Util::reScaleSprite(this);
    attachBody(isMain);
    if (isMain) {
        moveTypeMain(angle);
    } else {
        moveTypeFly(angle);
    }
}

void BulletModel::applyLook(bool isMain, int type, float power) {
    const int imageId = imageOf(isMain, type);
    if (imageId != kNoImage) setTexture(MySprite::getTexttureCacle(imageId));
    setScale(static_cast<float>(scaleOf(isMain, type, power)));
}

void BulletModel::attachBody(bool isMain) {
    attachScaledSensorBox(this, isMain ? kCategoryMain : kCategoryFly, isMain ? kContactTestMain : kContactTestFly);
}

// The player's angle is measured from straight up: 10 becomes 100 degrees, a displacement of about
// (-260, 1477), so positive angles lean left.
void BulletModel::moveTypeMain(float angle) { flyAlong(angle + 90.0, kFlightSecondsMain); }

void BulletModel::moveTypeFly(float angle) { flyAlong(angle, kFlightSecondsFly); }

// The length is fixed, so the seconds set the speed: about 1154 units a second for the player, 750
// for enemies.
void BulletModel::flyAlong(double degrees, float seconds) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const engine::Vec2 displacement(static_cast<float>(kFlightLength * std::cos(radians)),
                                    static_cast<float>(kFlightLength * std::sin(radians)));
    runAction(engine::Sequence::create(engine::MoveBy::create(seconds, displacement),
                                       engine::CallFunc::create([this] { removeFromParent(); })));
}

void BulletModel::collision() {
    // Stopping first keeps the end-of-flight call-back from running on a bullet that has hit.
    stopAllActions();
    getPhysicsBody()->setEnabled(false);
    // Removal comes last because it may release the last reference to the bullet.
    removeFromParent();
}
