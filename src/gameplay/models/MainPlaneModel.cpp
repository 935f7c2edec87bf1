/*
 * Runs the player's plane: its volleys, the damage it takes, the items it picks up and the
 * particle effects that go with them. Items change the weapon, the health or one of two
 * countdowns, and the countdowns gate the rest: while the shield's count is above 0 hits do
 * nothing, and while the laser's is, no volley is fired. Once-a-second actions lower the counts
 * and finally take the shield or the beam away. Bullets, sparks and the explosion go to the
 * parent, so the plane must be on a layer before it shoots, is hit or dies.
 */
#include "gameplay/models/MainPlaneModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "app/AppManager.h"
#include "engine/actions/Action.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/DefaultParticleTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/ContactSensor.h"
#include "gameplay/models/ItemModel.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/SoundIds.h"
#include "util/Util.h"

namespace {

using engine::Color4F;
using engine::ParticleSystem;
using engine::Vec2;

constexpr int kInitialBulletType = BulletModel::kTypeRed;
constexpr float kMoveFactor = 1.5f;
constexpr float kVolleyOffsetY = 80;
constexpr float kBlueSideOffset = 30;
// isLargeRed picks bullets by fixed index for levels 9 and 10 and relies on this count of 8, so
// the two must change together.
constexpr int kRedMaxBullets = 8;
constexpr float kRedSpreadDegrees = 5;
constexpr float kHitCentreHalfWidth = 15;
constexpr float kHitSideDrop = 40;
constexpr int kHealingAmount = 100;

// --- Particle effects: two bases, then each effect's own settings.

constexpr int kBuiltInTexture = -1;
constexpr Color4F kNoVariance{0, 0, 0, 0};
constexpr Color4F kContinuousStartVariance{0, 0, 0.2f, 0.1f};
constexpr Color4F kBurstVariance{0.5f, 0.5f, 0.5f, 0};

// The settings that differ between effects; makeEmitter fixes the rest. `total` is the particle
// limit and, divided by `life`, also the emission rate, so changing either one changes how dense
// the effect looks.
struct EmitterLook {
    bool continuous;  // emits for ever with additive blending; else a burst with normal blending
    int imageId;
    ParticleSystem::PositionType positionType;
    int total;
    float duration;
    float life, lifeVar;
    float speed, speedVar;
    float angle, angleVar;
    float startSize, startSizeVar;
    float endSize, endSizeVar;
    Color4F startColor, endColor;
    Color4F startColorVar, endColorVar;
    Vec2 gravity;
    Vec2 posVar;
};

// Colours are passed as they stand; the emitter clamps every particle's components to 0..1.
constexpr EmitterLook kExhaust{
    .continuous = true, .imageId = img::kParticleMain, .positionType = ParticleSystem::PositionType::Grouped, .total = 100,
    .duration = ParticleSystem::kDurationInfinity, .life = 0, .lifeVar = 0.4f, .speed = 150, .speedVar = 20,
    .angle = -90, .angleVar = 15, .startSize = 40, .startSizeVar = 5, .endSize = 16, .endSizeVar = 16,
    .startColor = {200, 200, 0, 1}, .endColor = {125, 125, 125, 1},
    .startColorVar = kContinuousStartVariance, .endColorVar = kNoVariance, .gravity = {0, 0}, .posVar = {0, 0}};

// The rate is 50 / 0.2 = 250 particles a second, so the 0.2 s burst is just long enough to emit
// all 50.
constexpr EmitterLook kHitSparks{
    .continuous = false, .imageId = img::kParticleFire, .positionType = ParticleSystem::PositionType::Free, .total = 50,
    .duration = 0.2f, .life = 0.2f, .lifeVar = 0.6f, .speed = 100, .speedVar = 15, .angle = 0, .angleVar = 360,
    // Sized to read at play size over the plane and over space.
    .startSize = 72, .startSizeVar = 16, .endSize = 24, .endSizeVar = 16,
    .startColor = {1, 1, 1, 1}, .endColor = {1, 1, 1, 1},
    .startColorVar = {1, 1, 1, 1}, .endColorVar = {1, 1, 1, 1}, .gravity = {0, 0}, .posVar = {0, 0}};

// The rate is 500 / 1 = 500 a second, so the 0.2 s burst emits about 100 particles, not the full
// 500. An angle of 200 +- 300 covers every direction.
constexpr EmitterLook kDeathExplosion{
    .continuous = false, .imageId = kBuiltInTexture, .positionType = ParticleSystem::PositionType::Free,
    .total = 500, .duration = 0.2f, .life = 1, .lifeVar = 0.5f, .speed = 200, .speedVar = 20, .angle = 200,
    .angleVar = 300, .startSize = 20, .startSizeVar = 10, .endSize = 0, .endSizeVar = 0,
    .startColor = {255, 255, 255, 1}, .endColor = {255, 255, 255, 1},
    .startColorVar = kBurstVariance, .endColorVar = kBurstVariance, .gravity = {0, 0}, .posVar = {0, 0}};

constexpr EmitterLook kHealing{
    .continuous = false, .imageId = img::kHeart, .positionType = ParticleSystem::PositionType::Grouped, .total = 10,
    .duration = 0.5f, .life = 1, .lifeVar = 0.5f, .speed = 0, .speedVar = 0, .angle = 0, .angleVar = 0,
    .startSize = 0, .startSizeVar = 0, .endSize = 30, .endSizeVar = 20,
    .startColor = {1, 0, 0, 1}, .endColor = {1, 0, 0, 1},
    .startColorVar = kBurstVariance, .endColorVar = kBurstVariance, .gravity = {0, 100}, .posVar = {50, 20}};

// The rate is 500 / 2 = 250 a second. The beam has no end of its own and lasts until laserTick
// removes it or the plane drops its children.
constexpr EmitterLook kLaserBeam{
    .continuous = true, .imageId = img::kSnowflake, .positionType = ParticleSystem::PositionType::Grouped, .total = 500,
    .duration = ParticleSystem::kDurationInfinity, .life = 2, .lifeVar = 0.3f, .speed = 1000, .speedVar = 500,
    .angle = 90, .angleVar = 0, .startSize = 50, .startSizeVar = 0, .endSize = 50, .endSizeVar = 0,
    .startColor = {255, 255, 255, 1}, .endColor = {255, 255, 255, 1},
    .startColorVar = kContinuousStartVariance, .endColorVar = kNoVariance, .gravity = {0, 0}, .posVar = {0, 0}};

constexpr float kSparksSeconds = 0.6f;
constexpr float kExplosionSeconds = 0.6f;
// The burst's 0.5 s plus the longest life of 1 + 0.5 s makes 2 s, so the last heart can finish
// before its emitter is removed.
constexpr float kHealingSeconds = 2;

// Sets spin and the radial and tangential accelerations to 0 for every effect, so particles move
// only by speed, angle and gravity. The caller places the emitter, adds it to a parent and, for a
// burst, arranges its removal.
ParticleSystem* makeEmitter(const EmitterLook& look) {
    ParticleSystem* emitter = ParticleSystem::create(look.total);
    emitter->setDuration(look.duration);
    emitter->setTexture(look.imageId == kBuiltInTexture ? engine::getDefaultParticleTexture()
                                                        : MySprite::getTexttureCacle(look.imageId));
    emitter->setPositionType(look.positionType);
    emitter->setPosVar(look.posVar);
    emitter->setGravity(look.gravity);
    emitter->setRadialAccel(0);
    emitter->setRadialAccelVar(0);
    emitter->setTangentialAccel(0);
    emitter->setTangentialAccelVar(0);
    emitter->setStartSpin(0);
    emitter->setStartSpinVar(0);
    emitter->setEndSpin(0);
    emitter->setEndSpinVar(0);
    emitter->setSpeed(look.speed);
    emitter->setSpeedVar(look.speedVar);
    emitter->setAngle(look.angle);
    emitter->setAngleVar(look.angleVar);
    emitter->setStartSize(look.startSize);
    emitter->setStartSizeVar(look.startSizeVar);
    emitter->setEndSize(look.endSize);
    emitter->setEndSizeVar(look.endSizeVar);
    emitter->setStartColor(look.startColor);
    emitter->setStartColorVar(look.startColorVar);
    emitter->setEndColor(look.endColor);
    emitter->setEndColorVar(look.endColorVar);
    emitter->setBlendAdditive(look.continuous);
    emitter->setLife(look.life);
    emitter->setLifeVar(look.lifeVar);
    emitter->setTotalParticles(look.total);
    // A life of 0 makes the rate unbounded: the emitter tops itself up to its total every frame.
    emitter->setEmissionRate(look.life > 0 ? static_cast<float>(look.total) / look.life
                                           : std::numeric_limits<float>::infinity());
    return emitter;
}

// The timed removal of a one-off effect, run on the effect itself.
void removeAfter(engine::Node* node, float seconds) {
    // The action belongs to the node it captures and stops with it, so the raw pointer is not used
    // after the node is gone.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create([node] { node->removeFromParent(); })));
}

// A 1 s delay then `tick`, for ever, run on `node` under `tag`.
void tickEverySecond(engine::Node* node, std::function<void()> tick, int tag = engine::Action::kInvalidTag) {
    // The delay comes first, so the first tick falls one second after the start. A tag is needed
    // only by a countdown that is stopped by itself; one that ends with its node can do without.
    engine::Action* ticking = node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create(std::move(tick)))));
    ticking->setTag(tag);
}

void playSound(int soundId) { AppManager::getInstance()->playSoundEff(soundId, false); }

// Red volley powers by weapon level.
float redPower(int level, bool large) {
    // Level 5, for example, fires five bullets: the three inner ones are large with power 2, the
    // outer two have power 1.
    if (level <= 3) return 1;
    if (level <= 7) return large ? 2 : 1;
    return large ? 3 : 2;
}

// Which bullets of a red volley are large: the inner ones up to level 8, then fewer.
bool isLargeRed(int level, int i, int count) {
    // Levels 1 and 2 have no inner bullet, so none is large there.
    if (level <= 8) return i > 0 && i < count - 1;
    // From level 9 on the volley always has eight bullets, so 3 and 4 are the middle pair, and 2
    // to 5 below are the middle four.
    if (level == 9) return i == 3 || i == 4;
    if (level == 10) return i >= 2 && i <= 5;
    return false;
}

}  // namespace

MainPlaneModel* MainPlaneModel::create() {
    return engine::handOut(new (std::nothrow) MainPlaneModel(), &MainPlaneModel::initPlane);
}

// The texture is set before the trail is added, because the trail's place comes from the content
// size. The weapon level starts at 1 and is only ever raised, so the volley code never meets a
// level below 1.
void MainPlaneModel::initPlane() {
    init();
    setTexture(MySprite::getTexttureCacle(img::kPlayerDefaut));
    health = kMaxHealth;
    bulletLevel = 1;
    bulletType = kInitialBulletType;
    durationLaser = 0;
    durationShield = 0;
    Util::reScaleSprite(this);
    attachBody();
    setParticle();
}

void MainPlaneModel::attachBody() {
    attachScaledSensorBox(this, kCategory, kContactTest);
}

void MainPlaneModel::setParticle() {
    ParticleSystem* trail = makeEmitter(kExhaust);
    trail->setPosition(getContentSize().width / 2, 0);
    addChild(trail, 0);
}

void MainPlaneModel::beShoot(int damage, engine::Vec2 position) {
    // The count decides, not the presence of the shield sprite. A blocked hit shows neither sparks
    // nor a blink.
    if (durationShield > 0) return;
    ParticleSystem* sparks = makeEmitter(kHitSparks);
    // A hit off the plane's centre line shows lower, nearer the wings.
    if (std::abs(position.x - getPositionX()) > kHitCentreHalfWidth) position.y -= kHitSideDrop;
    removeAfter(sparks, kSparksSeconds);
    sparks->setPosition(position);
    getParent()->addChild(sparks, 0);
    // Five blinks of 3 + 3 frames last 30 frames, half a second, and end on white, the untinted
    // look. The flash has an action tag of its own, so restarting it leaves the shield's countdown
    // running.
    runHitBlink(this, kActionTagHitFlash, kHitFlash,
                [this](bool on) { setColor(on ? kHitTint : engine::Color3B::WHITE); });
    // Health may fall below 0, and the plane does not die by itself here: the caller has to check
    // the health and call die.
    health -= damage;
}

void MainPlaneModel::die() {
    playSound(snd::kMainDie);
    ParticleSystem* explosion = makeEmitter(kDeathExplosion);
    // The explosion takes the plane's place in the parent's space and is added there while the
    // plane still has a parent. As a child of the plane it would vanish with it.
    explosion->setPosition(getPosition());
    removeAfter(explosion, kExplosionSeconds);
    getPhysicsBody()->setEnabled(false);
    getParent()->addChild(explosion, 0);
    // Takes the trail, the shield and the laser's zone and beam away together; the laser's
    // countdown runs on the zone and ends with it.
    removeAllChildren();
    removeFromParent();
}

// Each axis is tested alone, so a plane held at one edge still slides along it. A step past the
// limit is dropped whole, not shortened: from x = 660 an offset of 10 would give 675, so x stays
// 660.
void MainPlaneModel::move(const engine::Vec2& offset) {
    const double x = getPositionX() + static_cast<double>(kMoveFactor) * offset.x;
    if (x > 50 && x < 670) setPositionX(static_cast<float>(x));
    const double y = getPositionY() + static_cast<double>(kMoveFactor) * offset.y;
    if (y > 50 && y < 1150) setPositionY(static_cast<float>(y));
}

void MainPlaneModel::changeTexture(int direction) {
    switch (direction) {
        case kDirectionLeft: MySprite::setTexture(this, img::kPlayerMoveleft); break;
        case kDirectionRight: MySprite::setTexture(this, img::kPlayerMoveright); break;
        default: MySprite::setTexture(this, img::kPlayerDefaut); break;
    }
}

void MainPlaneModel::setItem(int itemType) {
    switch (itemType) {
        case ItemModel::kTypeShield: itemShield(); break;
        case ItemModel::kTypeShotRed: setBulletType(BulletModel::kTypeRed); break;
        case ItemModel::kTypeShotBlue: setBulletType(BulletModel::kTypeBlue); break;
        case ItemModel::kTypeEvolve: upBulletLevel(); break;
        case ItemModel::kTypeHealing: itemHealing(); break;
        default: itemLaser(); break;  // kTypeLaser and any unknown kind
    }
}

void MainPlaneModel::setBulletType(int type) {
    if (type == bulletType) {
        // There is no upper limit. Past level 8 red gains no more bullets, while blue's power
        // keeps growing with the level.
        ++bulletLevel;
    } else {
        bulletType = type;
    }
}

void MainPlaneModel::itemHealing() {
    // Health is capped at the maximum: 99 becomes 199, while 100 and 150 both become 200.
    health = health + kHealingAmount > kMaxHealth - 1 ? kMaxHealth : health + kHealingAmount;
    ParticleSystem* hearts = makeEmitter(kHealing);
    hearts->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    removeAfter(hearts, kHealingSeconds);
    addChild(hearts, 0);
}

void MainPlaneModel::itemShield() {
    // A second shield adds its time to what is left: picked up at a count of 10, it makes 25. The
    // sprite and the countdown already exist and are kept.
    if (durationShield > 0) {
        durationShield += kShieldSeconds;
        return;
    }
    durationShield = kShieldSeconds;
    // In its last second (count 0) the shield is still there: it only starts counting again.
    if (getChildByTag(kTagShield)) return;
    engine::Sprite* shield = MySprite::create(img::kBgItemShield);
    shield->setPosition(51, 55);
    addChild(shield, 0, kTagShield);
    // A child is drawn at its parent's scale, so the radius is half the image's width times the
    // plane's scale; an image 200 wide on a plane scaled by 0.5 gives 50.
    auto* body = engine::PhysicsBody::createCircle(shield->getContentSize().width / 2 * getScaleX(),
                                                   engine::PhysicsMaterial{0, 0, 0});
    shield->setPhysicsBody(makeContactSensor(body, false, kShieldCategory, kShieldContactTest));
    // The plane keeps the count, so the shield's time runs out whatever becomes of its sprite.
    tickEverySecond(this, [this] { shieldTick(); }, kActionTagShieldTick);
}

// Fifteen ticks bring a fresh count of 15 down to 0, and the sixteenth removes the sprite, which
// is why the shield stays visible for one second at count 0.
void MainPlaneModel::shieldTick() {
    if (durationShield > 0) {
        --durationShield;
        return;
    }
    if (engine::Node* shield = getChildByTag(kTagShield)) {
        shield->getPhysicsBody()->setEnabled(false);
        shield->removeFromParent();
    }
    // Without this the old countdown would go on, and the next shield would start a second one
    // beside it and lose two counts a second.
    stopActionByTag(kActionTagShieldTick);
}

void MainPlaneModel::itemLaser() {
    // Unlike the shield, a second laser only refills the count to 10; nothing is added to the time
    // left.
    if (durationLaser > 0) {
        durationLaser = kLaserSeconds;
        return;
    }
    durationLaser = kLaserSeconds;
    // An invisible node that stands for the beam in hit tests. checkCollisionLaser finds it by its
    // tag and takes its position as the beam's centre, so in the plane's coordinates the beam is
    // centred on y = 750.
    engine::Node* zone = engine::Node::create();
    zone->setContentSize(engine::Size(30, 1300));
    zone->setPosition(getContentSize().width / 2, 750);
    zone->setTag(kTagLaserZone);
    addChild(zone, 0);
    ParticleSystem* beam = makeEmitter(kLaserBeam);
    beam->setPosition(getContentSize().width / 2, 120);
    addChild(beam, 0);
    playSound(snd::kSkillLaser);
    // The countdown runs on the zone, so removing the zone also ends the ticking.
    tickEverySecond(zone, [this, zone, beam] { laserTick(zone, beam); });
}

// Ten ticks use up a count of 10, and the tick that reaches 0 removes the beam at once. So a count
// of 0 means no zone is left, and the next laser item can build a new one.
void MainPlaneModel::laserTick(engine::Node* zone, ParticleSystem* beam) {
    if (durationLaser > 1) {
        // The sound repeats at counts 10 down to 3 and is left out at 2 and 1, so no new one
        // starts in the beam's last second.
        if (durationLaser > 2) playSound(snd::kSkillLaser);
        --durationLaser;
        return;
    }
    --durationLaser;
    removeChild(beam);
    removeChild(zone);
}

void MainPlaneModel::shoot() {
    if (health < 1 || durationLaser > 0) return;
    // Bullets are placed in the parent's space, 80 above the plane's position.
    const Vec2 origin = getPosition() + Vec2(0, kVolleyOffsetY);
    playSound(snd::kBulletMain);
    if (bulletType == BulletModel::kTypeBlue) {
        shootBlue(origin);
    } else {
        shootRed(origin);
    }
}

void MainPlaneModel::shootBlue(const Vec2& origin) {
    if (bulletLevel == 1) {
        fireBullet(origin, 0, 1, 0);
    } else if (bulletLevel == 2) {
        fireBullet(origin, -kBlueSideOffset, 1, 0);
        fireBullet(origin, kBlueSideOffset, 1, 0);
    } else {
        // Integer division, so the power rises every second level: levels 6 and 7 both fire 3 in
        // the centre and 2 on each side.
        const int centrePower = bulletLevel / 2;
        fireBullet(origin, 0, static_cast<float>(centrePower), 0);
        fireBullet(origin, kBlueSideOffset, static_cast<float>(centrePower - 1), 0);
        fireBullet(origin, -kBlueSideOffset, static_cast<float>(centrePower - 1), 0);
    }
}

// The bullets fan out evenly about the centre. With four, middle is 1.5 and the spreads are -7.5,
// -2.5, 2.5 and 7.5.
void MainPlaneModel::shootRed(const Vec2& origin) {
    const int count = std::min(bulletLevel, kRedMaxBullets);
    const float middle = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        // Bullet 0 sits furthest right and leans furthest right.
        const float spread = (static_cast<float>(i) - middle) * kRedSpreadDegrees;
        // The same number serves as the angle in degrees and, negated, as the sideways offset, so
        // bullets start further apart the more they lean.
        fireBullet(origin, -spread, redPower(bulletLevel, isLargeRed(bulletLevel, i, count)), spread);
    }
}

void MainPlaneModel::fireBullet(const Vec2& origin, float dx, float power, float angle) {
    BulletModel* bullet = BulletModel::create(true, bulletType, power, angle);
    bullet->setPosition(origin + Vec2(dx, 0));
    // On the parent, a bullet in flight does not follow the plane's later moves.
    getParent()->addChild(bullet, 0);
}

engine::Vec2 MainPlaneModel::checkCollisionLaser(const engine::Rect& rect) const {
    const engine::Node* zone = getChildByTag(kTagLaserZone);
    // No zone means the laser is off. Callers have to read (0, 0) as a miss, not as a point.
    if (!zone) return Vec2();
    const Vec2 beam = convertToWorldSpace(zone->getPosition());
    engine::Rect box = zone->getBoundingBox();
    // Only the size of the zone's box is kept; its origin is in the plane's coordinates, so it is
    // replaced by a corner that centres the box on the beam in world space.
    box.origin = beam - Vec2(box.size.width / 2, box.size.height / 2);
    if (!box.intersectsRect(rect)) return Vec2();
    // The hit shows on the beam's edge, 15 being half its width of 30, at the height of the box's
    // origin. With the beam at x = 300, a box starting at 310 gives 315 and one starting at 250
    // gives 285.
    return Vec2(beam.x < rect.origin.x ? beam.x + 15 : beam.x - 15, rect.origin.y);
}
