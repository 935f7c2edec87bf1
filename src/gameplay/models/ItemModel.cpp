/*
 * Builds a pickup whose whole life is one action sequence planned up front: five moves, a blink,
 * then removal. Creation picks the image, adds a spinning glow and a contact body, and starts the
 * sequence. Being picked up and running out of time end in the same method.
 */
#include "gameplay/models/ItemModel.h"

#include <new>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "gameplay/models/ContactSensor.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "util/Util.h"

namespace {

constexpr int kNoImage = -1;

int imageOf(int type) {
    switch (type) {
        case ItemModel::kTypeLaser: return img::kItemBonus;
        case ItemModel::kTypeShield: return img::kItemShield;
        case ItemModel::kTypeShotRed: return img::kItemShotred;
        case ItemModel::kTypeShotBlue: return img::kItemShotblue;
        case ItemModel::kTypeEvolve: return img::kItemEvol;
        case ItemModel::kTypeHealing: return img::kItemHealing;
        default: return kNoImage;
    }
}

bool insideScreen(const engine::Vec2& point) {
    return point.x > 0 && point.x < 720 && point.y > 0 && point.y < 1200;
}

// One planned step: a in -100..100 and b >= 0 with |a| + b = 100, scaled by 3, so the item never
// drifts downward once it has reached its first waypoint.
engine::Vec2 drawStep() {
    // For example a = 40 gives b = 60 and the step (120, 180), while a = -100 gives b = 0 and the
    // step (-300, 0).
    const int a = engine::randomInt(-100, 100);
    const int b = a <= 0 ? a + 100 : 100 - a;
    return engine::Vec2(static_cast<float>(3 * a), static_cast<float>(3 * b));
}

}  // namespace

ItemModel* ItemModel::create(int type) {
    return engine::handOut(new (std::nothrow) ItemModel(), &ItemModel::initItem, type);
}

// The texture comes first because the glow's place and the body's box are taken from the content
// size. An unknown kind sets no texture but still gets the glow, the body and the wander.
void ItemModel::initItem(int itemType) {
    init();
    type = itemType;
    if (const int imageId = imageOf(type); imageId != kNoImage) setTexture(MySprite::getTexttureCacle(imageId));
    addGlow();
    Util::reScaleSprite(this);
    attachBody();
    move();
}

void ItemModel::addGlow() {
    engine::Sprite* glow = MySprite::create(img::kBgEffectitem);
    glow->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(glow, 0);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 180)));
}

void ItemModel::attachBody() {
    auto* body = engine::PhysicsBody::createBox(getContentSize(), engine::PhysicsMaterial{0, 0, 0});
    setPhysicsBody(makeContactSensor(body, false, kCategory, kContactTest));
}

void ItemModel::move() {
    std::vector<engine::FiniteTimeAction*> path;
    // create gets here before the caller places the item, so the plan starts from the position
    // held at that moment. The waypoints are absolute, and placing the item later does not shift
    // them.
    engine::Vec2 current = getPosition();
    while (static_cast<int>(path.size()) < kWanderLegs) {
        const engine::Vec2 candidate = current + drawStep();
        // A step leaving the screen is drawn again. From anywhere inside, a = +-100 keeps the
        // point inside on one side, so the plan always completes.
        if (!insideScreen(candidate)) continue;
        current = candidate;
        path.push_back(engine::MoveTo::create(kLegSeconds, current));
    }
    // Ten blinks of 0.6 s after 25 s of wander make a life of 31 s. The body stays enabled
    // meanwhile, so a blinking item can still be picked up.
    path.push_back(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(kBlinkHalfSeconds, 100),
                                 engine::FadeTo::create(kBlinkHalfSeconds, 255)),
        kBlinks));
    path.push_back(engine::CallFunc::create([this] { disappear(); }));
    runAction(engine::Sequence::create(path));
}

void ItemModel::beEat() { disappear(); }

void ItemModel::disappear() {
    // Disabled before leaving, so an item can be picked up at most once.
    getPhysicsBody()->setEnabled(false);
    // On expiry the caller is the last step of the very sequence stopped here.
    stopAllActions();
    removeFromParent();
}
