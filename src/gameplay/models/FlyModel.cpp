/*
 * Runs an enemy from creation to death, with the boss as a special case of the same class. Type,
 * level and boss flag are set first, since health, look and body size derive from them. The flap,
 * the path and the boss's volleys are separate actions on the enemy, so they run side by side.
 * Bullets, hit flashes, the death burst and the boss's bar are added to the enemy's parent
 * instead, so they are placed in its coordinates and do not move as the enemy's children. A hit
 * goes through beShoot, which may lead to die; neither takes the enemy out of the scene.
 */
#include "gameplay/models/FlyModel.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "app/AppManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/DefaultParticleTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/ContactSensor.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/SoundIds.h"
#include "util/Util.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Each look is a vertical strip of three frames; the first is shown until the flap starts.
struct Look {
    int imageId;
    float frameWidth;
    float frameHeight;
};

constexpr Look kLookBoss{img::kBoss, 450, 260};
constexpr Look kLookSmall{img::kEnemies1, 60, 32};
constexpr Look kLookLarge{img::kEnemies2, 75, 45};
constexpr float kFrameSeconds = 0.1f;

// Both are in the units of the boss's 450 x 260 frame: y 130 is half its height, and the fill
// starts 10 units right of the background.
constexpr Vec2 kBarBackPosition{125, 130};
constexpr Vec2 kBarFillPosition{135, 130};

// Health grows linearly with the level. At level 5 a boss has 5000 + 7500 = 12500, a small fly 20
// + 50 = 70 and a large one 30 + 50 = 80.
constexpr int kBossBaseHealth = 5000;
constexpr int kBossHealthPerLevel = 1500;
constexpr int kSmallBaseHealth = 20;
constexpr int kLargeBaseHealth = 30;
constexpr int kFlyHealthPerLevel = 10;

// A hit this far to the side of the boss's centre flashes at its centre height, nearer ones lower.
constexpr float kBossFlashHalfWidth = 64;
constexpr float kBossFlashDrop = 100;
constexpr float kFlyFlashDrop = 10;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlashShrink = 0.2f;

constexpr float kBurstSeconds = 0.6f;

// The sway reaches 100 units to each side of the station. One second for the first 100 units and
// two for each full 200 keep the speed the same throughout.
constexpr Vec2 kBossStation{360, 950};
constexpr Vec2 kBossSwayLeft{260, 950};
constexpr Vec2 kBossSwayRight{460, 950};
constexpr float kBossEntrySeconds = 4;
constexpr float kBossToLeftSeconds = 1;
constexpr float kBossSwaySeconds = 2;

// The power of an aimed shot rises by 0.1 a level and stops at 6, reached at level 30. At level 10
// it is 4, which makes a bullet of damage 40.
constexpr double kAimedPowerBase = 3;
constexpr double kAimedPowerPerLevel = 0.1;
constexpr double kAimedPowerMax = 6;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr float kStraightDown = -90;

// Steps, spacing and sound of each boss volley; the step itself is in makeVolleyStep.
struct Pattern {
    unsigned steps;
    float delay;
    int sound;
};

// Row n - 1 belongs to pattern n, the number makeVolleyStep switches on, so the two must keep the
// same order. A volley lasts steps x delay: 3 s for pattern 1, 7.5 s for pattern 7.
constexpr Pattern kPatterns[FlyModel::kPatternCount] = {
    {15, 0.2f, snd::kBulletCommon},  // 1: five-bullet fan straight down
    {7, 0.7f, snd::kBullet1},    // 2: three parallel heavy shots
    {25, 0.2f, snd::kBulletB},     // 3: random aims in steps of 5 degrees
    {30, 0.15f, snd::kBulletB},    // 4: a sweep bouncing between -50 and -130
    {25, 0.1f, snd::kBullet1},   // 5: bursts of four at a random aim
    {8, 0.5f, snd::kBullet1},    // 6: one huge shot at -110, -90 or -70
    {50, 0.15f, snd::kBulletCommon}, // 7: six-bullet fans on alternating sides
};

void playSound(int soundId) { AppManager::getInstance()->playSoundEff(soundId, false); }

// The boss flag wins over the type, and every type other than small gets the large look, matching
// the choice of health in initFly.
const Look& lookOf(int type, bool isBoss) {
    if (isBoss) return kLookBoss;
    return type == FlyModel::kTypeSmall ? kLookSmall : kLookLarge;
}

Rect frameRect(const Look& look, int index) {
    return Rect(0, look.frameHeight * static_cast<float>(index), look.frameWidth, look.frameHeight);
}

// The death burst: yellow to white sparks thrown mostly downward, gone after half a second.
engine::ParticleSystem* makeDeathBurst() {
    constexpr int kTotal = 100;
    constexpr float kLife = 0.5f;
    auto* burst = engine::ParticleSystem::create(kTotal);
    burst->setTexture(engine::getDefaultParticleTexture());
    burst->setPositionType(engine::ParticleSystem::PositionType::Free);
    burst->setDuration(0.2f);
    burst->setPosVar({0, 0});
    burst->setGravity({0, 0});
    burst->setRadialAccel(0);
    burst->setRadialAccelVar(0);
    burst->setTangentialAccel(0);
    burst->setTangentialAccelVar(0);
    burst->setStartSpin(0);
    burst->setStartSpinVar(0);
    burst->setEndSpin(0);
    burst->setEndSpinVar(0);
    burst->setSpeed(100);
    burst->setSpeedVar(20);
    burst->setAngle(200);
    burst->setAngleVar(300);
    burst->setStartSize(20);
    burst->setStartSizeVar(10);
    burst->setEndSize(0);
    burst->setEndSizeVar(0);
    // Components above 1 clamp per particle, so these read as yellow to white.
    burst->setStartColor({200, 200, 0, 1});
    burst->setEndColor({30, 70, 150, 1});
    burst->setStartColorVar({0.5f, 0.5f, 0.5f, 0});
    burst->setEndColorVar({0.5f, 0.5f, 0.5f, 0});
    burst->setBlendAdditive(false);
    burst->setLife(kLife);
    burst->setLifeVar(0);
    // This is 200 sparks a second; over the 0.2 s of emission about 40 appear, well under the
    // total of 100.
    burst->setEmissionRate(kTotal / kLife);
    return burst;
}

void removeAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create([node] { node->removeFromParent(); })));
}

// Degrees from `from` to `target`, counter-clockwise from +x. A target on the shooter itself has
// no direction; the shot then goes straight down instead of carrying a NaN into its flight.
float aimAt(const Vec2& from, const Vec2& target) {
    const double dx = static_cast<double>(target.x) - from.x;
    const double dy = static_cast<double>(target.y) - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= 0) return kStraightDown;
    // acos yields 0 to 180 degrees and cannot tell up from down, so the sign comes from the
    // heights. A target 400 right and 400 below gives 45, then -45. The clamp keeps a ratio
    // rounded just past 1 from turning into a NaN.
    double angle = std::acos(std::clamp(dx / distance, -1.0, 1.0)) * kDegreesPerRadian;
    if (target.y < from.y) angle = -angle;
    return static_cast<float>(angle);
}

}  // namespace

FlyModel* FlyModel::create(int type, int level, bool isBoss) {
    return engine::handOut(new (std::nothrow) FlyModel(), &FlyModel::initFly, type, level, isBoss);
}

void FlyModel::initFly(int flyType, int flyLevel, bool isBoss) {
    type = flyType;
    level = flyLevel;
    boss = isBoss;
    if (boss) {
        health = kBossBaseHealth + kBossHealthPerLevel * level;
        maxHealth = health;
    } else {
        health = (type == kTypeSmall ? kSmallBaseHealth : kLargeBaseHealth) + kFlyHealthPerLevel * level;
    }
    // Kept apart from health, which falls with each hit: this is the amount beShoot returns for
    // the kill, 70 for a small fly of level 5.
    value = health;
    const Look& look = lookOf(type, boss);
    initWithTexture(MySprite::getTexttureCacle(look.imageId), frameRect(look, 0));
    runAnimation();
    // Must precede attachBody, which takes the box from the scaled size.
    Util::reScaleSprite(this);
    attachBody();
}

void FlyModel::attachBody() {
    attachScaledSensorBox(this, kCategory, kContactTest);
}

void FlyModel::runAnimation() {
    const Look& look = lookOf(type, boss);
    std::vector<engine::SpriteFrame*> frames;
    // Frame 0 is already on show, so the flap starts with the next one and returns to it last. A
    // full cycle takes 0.3 s.
    for (int index : {1, 2, 0}) {
        if (engine::SpriteFrame* frame = MySprite::createSpriteFrame(look.imageId, frameRect(look, index))) {
            frames.push_back(frame);
        }
    }
    // Without its art the enemy keeps the empty first frame and does not flap.
    if (frames.empty()) return;
    runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, kFrameSeconds))));
}

// Each enemy runs its own clones, because an action carries its running state and one list may
// serve several enemies. The callback is not cloned, so every call needs a fresh one; it runs
// after the last move, or at once when the list is empty.
void FlyModel::move(const engine::RefVector<engine::FiniteTimeAction>& actions, engine::FiniteTimeAction* callback) {
    std::vector<engine::FiniteTimeAction*> chain;
    chain.reserve(actions.size() + 1);
    for (engine::FiniteTimeAction* action : actions) chain.push_back(action->clone());
    chain.push_back(callback);
    runAction(engine::Sequence::create(chain));
}

void FlyModel::moveTypeBoss() {
    // An endless repeat cannot be a step of a sequence, so the sway is started by a call-back once
    // the boss has reached the left end. That is why its first move goes right.
    auto sway = [this] {
        runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(kBossSwaySeconds, kBossSwayRight),
            engine::MoveTo::create(kBossSwaySeconds, kBossSwayLeft))));
    };
    runAction(engine::Sequence::create(engine::MoveTo::create(kBossEntrySeconds, kBossStation),
                                       engine::MoveTo::create(kBossToLeftSeconds, kBossSwayLeft),
                                       engine::CallFunc::create(sway)));
}

// Call this after the boss has joined its parent; before that no bar is made, and updateHealthBoss
// then has nothing to change.
void FlyModel::setHealthBar() {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    // The bar's node has the boss's size, anchor and scale, so its sprites sit where they would as
    // the boss's children and inherit its screen rescale without a second one.
    healthBar = engine::Node::create();
    healthBar->setContentSize(getContentSize());
    healthBar->setAnchorPoint(getAnchorPoint());
    healthBar->setScale(getScaleX(), getScaleY());
    healthBar->setRotation(getRotation());
    healthBar->setPosition(getPosition());
    engine::Sprite* back = MySprite::create(img::kBgHearth);
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(kBarBackPosition);
    healthBar->addChild(back);
    engine::Sprite* fill = MySprite::create(img::kHearthBoss);
    // Anchored at its left edge, so that scaling x in updateHealthBoss shortens the bar from the
    // right.
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(kBarFillPosition);
    healthBar->addChild(fill, 0, kTagHealthFill);
    parent->addChild(healthBar.get(), kZHealthBar);
}

// The bar is a sibling of the boss and would otherwise stay behind. Only the position is passed on
// here; size, scale and rotation are copied once, in setHealthBar.
void FlyModel::setPosition(const engine::Vec2& position) {
    Sprite::setPosition(position);
    if (healthBar) healthBar->setPosition(position);
}

// As a sibling, the bar would stay on the layer after the boss has left, so it is taken down here.
void FlyModel::onExit() {
    Sprite::onExit();
    if (healthBar) healthBar->removeFromParent();
}

void FlyModel::updateHealthBoss() {
    engine::Node* fill = healthBar ? healthBar->getChildByTag(kTagHealthFill) : nullptr;
    if (fill == nullptr || maxHealth <= 0) return;
    // With 5000 of 12500 left the fill is drawn at 0.4 of its width.
    fill->setScaleX(static_cast<float>(health) / static_cast<float>(maxHealth));
}

// Returns 0 while the enemy lives and its value on the killing hit, so a non-zero result means a
// kill. With 70 health and hits of 30, the first two leave 40 and 10 and return 0; the third
// returns 70. A boss above the shield height ignores the hit entirely, without sound or flash.
int FlyModel::beShoot(int damage, engine::Vec2 position) {
    if (boss && getPositionY() > kBossShieldedAboveY) return 0;
    playSound(snd::kFlyDie);
    showHitFlash(position);
    health -= damage;
    if (boss) updateHealthBoss();
    if (health >= 1) return 0;
    die();
    return value;
}

void FlyModel::showHitFlash(const engine::Vec2& position) {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    float y = getPositionY() - kFlyFlashDrop;
    if (boss) {
        // For a boss at (360, 950), a hit at x 400 is 40 from the centre and flashes at y 850; one
        // at x 460 is 100 away and flashes at y 950.
        const bool wide = std::abs(position.x - getPositionX()) > kBossFlashHalfWidth;
        y = wide ? getPositionY() : getPositionY() - kBossFlashDrop;
    }
    engine::Sprite* flash = createSpriteAt(img::kEffectShotenemies, Vec2(position.x, y), true);
    parent->addChild(flash);
    flash->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleBy::create(kFlashSeconds, kFlashShrink),
                              engine::FadeTo::create(kFlashSeconds, 0)),
        engine::CallFunc::create([flash] { flash->removeFromParent(); })));
}

// Plays out the death but leaves the node in place. The body is disabled so that later contacts do
// not bring the dead enemy back into beShoot, which would run the death again and return its value
// twice.
void FlyModel::die() {
    engine::ParticleSystem* burst = makeDeathBurst();
    burst->setPosition(getPosition());
    removeAfter(burst, kBurstSeconds);
    if (engine::PhysicsBody* body = getPhysicsBody()) body->setEnabled(false);
    if (engine::Node* parent = getParent()) parent->addChild(burst);
    playSound(boss ? snd::kEatBoss : snd::kFlyDie);
}

void FlyModel::shoot(const engine::Vec2& target) {
    const auto power = static_cast<float>(std::min(kAimedPowerBase + kAimedPowerPerLevel * level, kAimedPowerMax));
    const float angle = aimAt(getPosition(), target);
    playSound(snd::kBulletCommon);
    fireBullet(0, power, angle, getPosition());
}

void FlyModel::fireBullet(int bulletType, float power, float angle, const engine::Vec2& at) {
    engine::Node* parent = getParent();
    // Checked before the bullet is created, so none is made without a parent to hold it.
    if (parent == nullptr) return;
    BulletModel* bullet = BulletModel::create(false, bulletType, power, angle);
    bullet->setPosition(at);
    parent->addChild(bullet);
}

void FlyModel::shootTypeBoss() {
    // Integer division opens one more pattern every ten levels: three at level 5, four at level
    // 10, and all seven from level 40 on.
    const int unlocked = std::min(level / 10 + 3, kPatternCount);
    shootPattern(engine::randomInt(1, unlocked));
}

void FlyModel::shootPattern(int pattern) {
    // The number indexes the table below, so anything outside 1 to 7 starts no volley.
    if (pattern < 1 || pattern > kPatternCount) return;
    const Pattern& plan = kPatterns[pattern - 1];
    // Built once per volley, so starting values drawn at random, such as the first aim of pattern
    // 5, are drawn anew for each volley.
    std::function<void()> volley = makeVolleyStep(pattern);
    auto step = [volley = std::move(volley), sound = plan.sound]() mutable {
        playSound(sound);
        volley();
    };
    // The shot comes before the delay, so the first step fires without waiting. The sound belongs
    // to the step and plays even on those of patterns 5 and 7 that fire nothing.
    runAction(engine::Repeat::create(
        engine::Sequence::create(engine::CallFunc::create(std::move(step)), engine::DelayTime::create(plan.delay)),
        plan.steps));
}

std::function<void()> FlyModel::makeVolleyStep(int pattern) {
    // The closures run on the boss's own actions, which stop when the boss leaves the scene. Their
    // counters live in the closure, which the repeat reuses for every step of this one volley.
    switch (pattern) {
        case 1:
            // The position is read at every step, here and in the other patterns, so the shots
            // start from wherever the sway has carried the boss.
            return [this] {
                for (float angle : {-120.f, -105.f, -90.f, -75.f, -60.f}) fireBullet(0, 3, angle, getPosition());
            };
        case 2:
            return [this] {
                for (float dx : {-200.f, 0.f, 200.f}) fireBullet(4, 7, kStraightDown, getPosition() + Vec2(dx, 0));
            };
        case 3:
            // Thirteen possible aims, from -120 to -60, drawn afresh for each shot.
            return [this] { fireBullet(3, 5, static_cast<float>(-120 + 5 * engine::randomInt(0, 12)), getPosition()); };
        case 4:
            return [this, aim = -90, turn = 4]() mutable {
                // The turn is reversed before a step would leave the range, so both limits are
                // themselves fired. From -90 the aim climbs to -50 in 10 steps, then falls to -130
                // in the remaining 20.
                if (aim + turn > -50 || aim + turn < -130) turn = -turn;
                aim += turn;
                fireBullet(3, 5, static_cast<float>(aim), getPosition());
            };
        case 5:
            return [this, count = 4, aim = engine::randomInt(-120, -60)]() mutable {
                // Four shots share one aim, then a step without a shot picks the next. The 25
                // steps make five such rounds, 20 bullets in all.
                if (count >= 1) {
                    --count;
                    fireBullet(5, 10, static_cast<float>(aim), getPosition());
                } else {
                    count = 4;
                    aim = engine::randomInt(-120, -60);
                }
            };
        case 6:
            // Power 18 means damage 180, against the 200 that fills the plane's health bar.
            return [this] { fireBullet(6, 18, static_cast<float>(-110 + 20 * engine::randomInt(0, 2)), getPosition()); };
        // Pattern 7. Each fan opens from straight down to one side in steps of 4 degrees, reaching
        // -70 or -110. After eight fans one empty step switches the side, so the 50 steps hold
        // five rounds of nine and five more fans.
        default:
            return [this, count = 8, side = engine::randomInt(0, 1) == 1 ? 1 : -1]() mutable {
                if (count >= 1) {
                    --count;
                    for (int i = 0; i <= 5; ++i) fireBullet(0, 3, static_cast<float>(-90 + 4 * side * i), getPosition());
                } else {
                    side = -side;
                    count = 8;
                }
            };
    }
}
