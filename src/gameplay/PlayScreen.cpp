/*
 * Runs one game on the play layer, from the plane's arrival to the switch back to the menu.
 * onUpdate scrolls the background and then hands the frame to the handler of the current state,
 * which moves from start to playing to game over. While playing, countFrame divides time into
 * ticks of 61 frames that pace boss volleys, item drops and the gap between levels. Physics
 * contacts arrive separately through onContactBegin, which looks up a pair of body categories in a
 * table and calls the matching rule. Laser hits and contacts share handleFlyBeShoot, so score,
 * drops and removal from the wave happen in one place.
 */
#include "gameplay/PlayScreen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <string>

#include "ads/AdvHelper.h"
#include "app/AppManager.h"
#include "app/ScreenCatalog.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseDialog.h"
#include "framework/BaseLayer.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "gameplay/NodeFliesModel.h"
#include "gameplay/RunRecord.h"
#include "gameplay/models/BulletModel.h"
#include "gameplay/models/FlyModel.h"
#include "gameplay/models/ItemModel.h"
#include "gameplay/models/MainPlaneModel.h"
#include "resources/AudioPlayback.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "resources/SoundIds.h"
#include "ui/LabelFactory.h"
#include "ui/MenuItemLabelEx.h"
#include "util/Util.h"

// The boss's bar stays under the HUD when the boss comes down through the labels.
static_assert(FlyModel::kZHealthBar < PlayScreen::kZHudLabels && FlyModel::kZHealthBar > 0);

namespace {

// The background's images: three galaxies, then five rocks.
constexpr std::array<int, 8> kBackgroundImages{img::kGalaxy1, img::kGalaxy2, img::kGalaxy3, img::kRock1, img::kRock2,
                                                   img::kRock3, img::kRock4, img::kRock5};

constexpr const char* kFont = fonts::kBanque;
constexpr float kInfoFontSize = 35;
const engine::Color3B kInfoColour{216, 216, 216};
constexpr float kGameOverFontSize = 50;
const engine::Color3B kGameOverColour{189, 77, 65};

constexpr engine::Vec2 kPlaneStart{360, 200};
// Touches are clamped to this box before any movement is worked out, so the finger's travel
// outside it does not count.
constexpr float kTouchMinX = 20;
constexpr float kTouchMaxX = 700;
constexpr float kTouchMinY = 20;
constexpr float kTouchMaxY = 1180;
// A drag of more than this many units sideways banks the plane.
constexpr float kBankThreshold = 5;

// The counter runs 0..60: one second tick every 61 frames.
constexpr int kLastFrameOfTick = 59;
// The plane is asked to shoot on counts 0, 6, 12 and so on up to 60, which makes eleven calls in a
// tick of 61 frames.
constexpr int kFramesPerShot = 6;
// The frame of each tick on which the enemies may fire.
constexpr int kFireFrame = 40;
// The phase runs 0, 1, 2, 3, 4 and wraps, one step a tick, and the boss fires only in phase 4.
// That is one volley every five ticks, or 305 frames.
constexpr int kBossFirePhase = 4;
constexpr int kOrdinaryFireChance = 4;  // in 10
// Taken on each frame the beam touches a fly, not once per beam: a fly that stays in it for a
// whole tick is dealt 61 times 10, or 610.
constexpr int kLaserDamage = 10;
constexpr int kRamDamage = 180;
// handleGameover still adds one at 29, so the count comes to rest at 30.
constexpr int kGameOverCountLimit = 29;
constexpr int kGameOverLabelFrame = 2;
// Passed to every wave whatever gameLevel is, so rising levels change the number of waves and the
// boss's turn, not the level the flies are made with.
constexpr int kWaveLevel = 1;

// What addElement needs for one fixed image. Entry i of kGalaxies goes with entry i of
// kBackgroundImages, so the two must keep the same order and the galaxies must stay first there.
struct Galaxy {
    engine::Vec2 ratio;
    engine::Vec2 offset;
    float scale;
};
constexpr std::array<Galaxy, 3> kGalaxies{{
    {{0, 0.035f}, {300, 1000}, 1.0f},
    {{0, 0.04f}, {-200, -200}, 1.3f},
    {{0, 0.03f}, {400, 700}, 1.3f},
}};
constexpr int kGalaxyZ = -9;
constexpr int kBackgroundElements = 15;
constexpr engine::Vec2 kRockRatio{0, 0.1f};
constexpr std::uint8_t kRockOpacity = 150;

int randomWaveCount() { return engine::randomInt(2, 4); }

bool isBossLevel(int level) { return level % PlayScreen::kBossEveryLevels == 0; }

engine::Vec2 firstContactPoint(const engine::PhysicsContact& contact) { return contact.getContactData()->points[0]; }

// The model a body belongs to, or null when its node is gone (or is not that model).
template <class Model>
Model* nodeAs(engine::PhysicsBody* body) {
    // dynamic_cast turns a null node into a null result, so callers need one test for both a
    // missing node and one of another type.
    return dynamic_cast<Model*>(body->getNode());
}

// Cuts off text beyond 31 characters. The longest int, -2147483648, gives 18 characters after
// "Score: ", so both labels fit.
std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
std::string levelText(int level) { return formatted("Level: %d", level); }
std::string scoreText(int score) { return formatted("Score: %d", score); }

AppManager& app() { return *AppManager::getInstance(); }

engine::PhysicsWorld* physicsWorld() { return app().getPhysicsWorld(); }

}  // namespace

PlayScreen* PlayScreen::create() { return engine::handOut(new (std::nothrow) PlayScreen()); }

PlayScreen::~PlayScreen() {
    // Covers a screen let go without onDesTroyLayer having run. The listener's call-back holds a
    // bare this, so it must not stay registered after the screen is gone.
    if (contactListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(contactListener.get());
}

// The plane exists only between handleInitGame and its death or the layer's removal. Outside that
// span the answer is healthLeft, which both endings save before they drop the plane.
int PlayScreen::getPlaneHealth() const { return mainPlane ? mainPlane->getHealth() : healthLeft; }

// --- building the screen ---

void PlayScreen::onCreate() {
    BaseScreen::onCreate();
    countWaveAds = 0;
}

void PlayScreen::onCreateLayer(BaseLayer* newLayer) {
    layer = newLayer;
    // The plane is not made until the first update, so this is the health reported until then.
    healthLeft = MainPlaneModel::kMaxHealth;

    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](engine::PhysicsContact& contact) { return onContactBegin(contact); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    contactListener = listener;

    layer->addChild(createSpriteAt(img::kBgGameplay, {360, 600}, false), -2);
    initElementsBG();
    addWall();
    initHealthBar();

    gameLevel = 1;
    lblLevel = createLabel(levelText(gameLevel), kFont, kInfoFontSize, {30, 1100}, kInfoColour);
    score = 0;
    lblScore = createLabel(scoreText(score), kFont, kInfoFontSize, {30, 1030}, kInfoColour);
    for (engine::Label* label : {lblLevel, lblScore}) {
        // Anchored at the left edge, so the text grows to the right as the numbers get longer and
        // its start stays at x 30.
        label->setAnchorPoint({0, 0.5f});
        label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        layer->addChild(label, kZHudLabels);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    layer->addChild(menu, kZPauseMenu);
    // The button only calls back while this screen's layer takes touches, and the screen outlives it.
    MenuItemLabelEx* pauseButton = MenuItemLabelEx::create(MySprite::create(img::kBtPause), [this](engine::Ref*) { pause(); });
    Util::reScaleSprite(pauseButton);
    pauseButton->setPosition(650, 1130);
    menu->addChild(pauseButton);

    // The next onUpdate sees this state and creates the plane; nothing of the game itself starts
    // here.
    state = kStateStart;
    AdvHelper::hideBanner();
}

void PlayScreen::initElementsBG() {
    background = InfiniteParallaxNode::create();
    layer->addChild(background, -1);
    // The first three elements are the fixed galaxies and the other twelve are random rocks. Rocks
    // draw a z from -8 to -2, which keeps them all above the galaxies' -9.
    for (int i = 0; i < kBackgroundElements; ++i) {
        if (i < static_cast<int>(kGalaxies.size())) {
            const Galaxy& galaxy = kGalaxies[i];
            background->addElement(kBackgroundImages[i], i + 1, kGalaxyZ, galaxy.ratio, galaxy.offset, galaxy.scale,
                                   255);
            continue;
        }
        // Drawn in this order, so that a seed gives the same sky.
        const int image = kBackgroundImages[engine::randomInt(3, 7)];
        const int z = engine::randomInt(-8, -2);
        const int x = engine::randomInt(0, 670);
        const int y = engine::randomInt(100, 1100);
        // Drawn as a whole number and scaled down, giving 0.7 to 1.8 in steps of 0.1.
        const float scale = static_cast<float>(engine::randomInt(7, 18)) * 0.1f;
        background->addElement(image, i + 1, z, kRockRatio, {static_cast<float>(x), static_cast<float>(y)}, scale,
                               kRockOpacity);
    }
}

void PlayScreen::addWall() {
    // Just outside the screen on every side, so only what leaves the screen touches it.
    const engine::Size size(860, 1280);
    engine::Node* wall = engine::Node::create();
    // Centred here, the 860 by 1280 box runs from -70 to 790 across and from -40 to 1240 up.
    wall->setPosition(360, 600);
    wall->setContentSize(size);
    engine::PhysicsBody* body = engine::PhysicsBody::createEdgeBox(size, {100, 0, 0}, 30);
    body->setDynamic(false);
    // The wall pushes nothing back. It only reports contacts through the contact test mask, and
    // leaveField then removes what touched it.
    body->setCollisionBitmask(0);
    body->setCategoryBitmask(kWallCategory);
    body->setContactTestBitmask(kWallContactTest);
    wall->setPhysicsBody(body);
    layer->addChild(wall);
}

void PlayScreen::initHealthBar() {
    healthHeart = MySprite::create(img::kIcHearth);
    healthHeart->setAnchorPoint({0, 0.5f});
    healthHeart->setPosition(30, 1150);
    layer->addChild(healthHeart, kZHealthHeart);
    healthFrame = MySprite::create(img::kBgHearth);
    healthFrame->setAnchorPoint({0, 0.5f});
    healthFrame->setPosition(70, 1150);
    layer->addChild(healthFrame, kZHealthBar);
    healthBar = MySprite::create(img::kHearthPlayer);
    healthBar->setAnchorPoint({0, 0.5f});
    healthBar->setPosition(80, 1150);
    layer->addChild(healthBar, kZHealthBar);
}

void PlayScreen::onLayerCreated() {
    BaseScreen::onLayerCreated();
    playSoundBg(Res::getInstance()->getSound(snd::kBg));
}

void PlayScreen::onDesTroyLayer() {
    BaseScreen::onDesTroyLayer();
    // Read while the plane is still alive: removing the layer's children lets it go.
    healthLeft = getPlaneHealth();
    // The listener goes before the children do, so that no contact can reach rules that use the
    // layer or the plane while they are being taken apart.
    if (contactListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(contactListener.get());
        contactListener.reset();
    }
    if (layer) layer->removeAllChildren();
    if (!listNodeFlies.empty()) {
        // The flies have already left the scene with the layer's children, which the wave requires
        // before it is let go. Looking at the front alone is enough, because advanceWaves adds a
        // wave only to an empty list.
        listNodeFlies.front()->clearAll();
        listNodeFlies.clear();
    }
    forgetLayer();
}

// These are plain pointers to the layer and nodes in it, and they would dangle once the layer is
// gone. The nulls are also read as answers: onShowFull tests layer and getPlaneHealth tests
// mainPlane.
void PlayScreen::forgetLayer() {
    layer = nullptr;
    lblScore = nullptr;
    lblLevel = nullptr;
    background = nullptr;
    mainPlane = nullptr;
    healthBar = nullptr;
    healthFrame = nullptr;
    healthHeart = nullptr;
}

// --- frames ---

void PlayScreen::onUpdate(float) {
    background->update();
    switch (state) {
        case kStateStart: handleInitGame(); break;
        case kStatePlaying: handlePlayGame(); break;
        case kStateGameOver: handleGameover(); break;
        default: break;
    }
}

void PlayScreen::switchStateGame(int newState) { state = newState; }

// Sets up the plane and the counters of a run, but not level and score, which onCreateLayer has
// already set for the labels. With waitNextLevel at 0, the first wave comes on the first playing
// frame.
void PlayScreen::handleInitGame() {
    mainPlane = MainPlaneModel::create();
    mainPlane->setPosition(kPlaneStart);
    layer->addChild(mainPlane);
    countFrame = 0;
    waitNextLevel = 0;
    bossShootPhase = -1;
    isTouching = false;
    itemCooldown = 0;
    wavesLeft = randomWaveCount();
    switchStateGame(kStatePlaying);
}

void PlayScreen::handlePlayGame() {
    if (countFrame > kLastFrameOfTick) {
        if (waitNextLevel > 0) --waitNextLevel;
        // A phase of -1 means no boss is firing and is left alone. advanceWaves sets 0 when the
        // boss arrives, so its first volley can come in the fourth tick after that.
        if (bossShootPhase >= 0 && ++bossShootPhase > kBossFirePhase) bossShootPhase = 0;
        countFrame = 0;
        if (itemCooldown > 0) --itemCooldown;
    } else {
        ++countFrame;
    }
    updateMain();
    // updateMain may just have ended the run and set mainPlane to null, and updateFlies uses the
    // plane without a test, so the state is checked again. During the wait between levels the
    // plane still moves and shoots, but no wave is created.
    if (state == kStatePlaying && waitNextLevel == 0) updateFlies();
}

void PlayScreen::updateMain() {
    if (mainPlane->getHealth() <= 0) {
        // The same counter times the game-over sequence, which has to begin from 0.
        countFrame = 0;
        healthLeft = mainPlane->getHealth();
        // die() takes the plane out of the scene, which lets it go.
        mainPlane->die();
        mainPlane = nullptr;
        switchStateGame(kStateGameOver);
        RunRecord::finish(gameLevel, score, healthLeft);
        return;
    }
    if (countFrame % kFramesPerShot == 0) mainPlane->shoot();
    if (!isTouching) {
        mainPlane->changeTexture(MainPlaneModel::kDirectionStraight);
        return;
    }
    mainPlane->changeTexture(moveDirection);
    mainPlane->move(moveDelta);
    // Used up once applied. Without this, a finger held still would send no new move and the plane
    // would go on drifting by the last one.
    moveDelta = engine::Vec2(0, 0);
}

void PlayScreen::handleGameover() {
    // The count stops at 30, so the label starts once, on the second frame. The run ends when the
    // label's last action writes kGameOverDoneFrame into the counter, so that value must lie above
    // 30 or counting alone would disturb it.
    if (countFrame <= kGameOverCountLimit) ++countFrame;
    if (countFrame == kGameOverLabelFrame) startGameOverLabel();
    if (countFrame == kGameOverDoneFrame) finishRun();
}

void PlayScreen::startGameOverLabel() {
    app().playSoundEff(snd::kGameover, false);
    engine::Label* label = createLabel("GAME OVER", kFont, kGameOverFontSize, {-200, 600}, kGameOverColour);
    layer->addChild(label);
    // Slides in from the left for one second, rests for two and slides out to the right for one,
    // so the run is finished about four seconds after the label appears.
    label->runAction(engine::Sequence::create(engine::MoveTo::create(1, {360, 600}), engine::DelayTime::create(2),
                                              engine::MoveTo::create(1, {920, 600}), engine::CallFunc::create([this, label] {
                                                  countFrame = kGameOverDoneFrame;
                                                  label->stopAllActions();
                                                  label->removeFromParent();
                                              })));
}

void PlayScreen::finishRun() {
    engine::Settings& settings = engine::Settings::instance();
    // The count is kept in the settings, so it carries over between runs. With short runs it goes
    // 1, then 2, which shows the ad and stores 0; a run that got past level 2 shows one whatever
    // the count.
    countAds = settings.getIntegerForKey(kKeyCountAds, 0) + 1;
    if (countAds % 2 == 0 || gameLevel > 2) {
        AdvHelper::showFull(nullptr, false);
        countAds = 0;
    }
    settings.setIntegerForKey(kKeyCountAds, countAds);
    app().setHScore(score);
    // Takes this screen's layer away (onDesTroyLayer): nothing of it may be used after this line.
    app().switchScreen(ScreenCatalog::makeMenu());
    resumeSoundBG();
}

// --- touches, keys, pause ---

engine::Vec2 PlayScreen::checkTouch(const engine::Vec2& point) {
    return {std::clamp(point.x, kTouchMinX, kTouchMaxX), std::clamp(point.y, kTouchMinY, kTouchMaxY)};
}

bool PlayScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (state == kStatePlaying) {
        touchPos = lastTouchPos = checkTouch(touch->getLocation());
        isTouching = true;
    }
    return true;
}

void PlayScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isTouching) return;
    touchPos = checkTouch(touch->getLocation());
    // Measured between clamped points: a finger going from x 690 to 730 moves the plane by 10, not
    // 40. Within 5 units either way the direction keeps its former value, so a slow drag does not
    // flip the picture.
    moveDelta = touchPos - lastTouchPos;
    if (moveDelta.x < -kBankThreshold) moveDirection = MainPlaneModel::kDirectionLeft;
    if (moveDelta.x > kBankThreshold) moveDirection = MainPlaneModel::kDirectionRight;
    lastTouchPos = touchPos;
}

void PlayScreen::onTouchEnded(engine::Touch*, engine::Event*) { isTouching = false; }

void PlayScreen::onKeyReleased(engine::KeyCode, engine::Event*) {}

void PlayScreen::pause() {
    app().playSoundEff(snd::kClick2, false);
    if (engine::PhysicsWorld* world = physicsWorld()) world->setSpeed(0);
    // This also sets the paused flag that onShowFull tests before it opens another panel.
    engine::Director::getInstance()->pause();
    if (BaseDialog* dialog = ScreenCatalog::makePause()) dialog->show();
}

void PlayScreen::onShowFull(int status, int) {
    // The answer may come while the run is already paused (a second panel would stack on the
    // first) or after this screen has been left for a menu (the panel would freeze the menu).
    if (status != 2 || !layer || engine::Director::getInstance()->isPaused()) return;
    pause();
}

// --- waves and levels ---

void PlayScreen::updateFlies() {
    advanceWaves();
    enemyFire();
    burnWithLaser();
}

// Keeps at most one wave. An emptied wave is dropped on one frame and the next is created on a
// later one, so after the last wave of a level the list stays empty through the whole wait.
void PlayScreen::advanceWaves() {
    if (listNodeFlies.empty()) {
        const bool boss = isBossLevel(gameLevel);
        if (boss) bossShootPhase = 0;
        listNodeFlies.pushBack(NodeFliesModel::create(layer, kWaveLevel, boss));
        return;
    }
    if (!listNodeFlies.front()->getVectorFlies().empty()) return;
    listNodeFlies.erase(0);
    // Counts finished waves, whether their flies were shot or flew off. A boss level has a single
    // wave, so it ends with that wave.
    if (--wavesLeft == 0) completeLevel();
}

void PlayScreen::completeLevel() {
    ++gameLevel;
    lblLevel->setString(levelText(gameLevel));
    waitNextLevel = kTicksBetweenLevels;
    wavesLeft = isBossLevel(gameLevel) ? 1 : randomWaveCount();
    if (++countWaveAds >= kLevelsPerInterstitial) {
        countWaveAds = 0;
        // Passing this screen makes the ad's answer come to onShowFull, which can pause the game.
        AdvHelper::showFull(this, false);
    }
}

void PlayScreen::enemyFire() {
    // One chance in each tick. The count passes 40 once per tick, so an ordinary wave rolls its 4
    // in 10 once and a boss looks at its phase once.
    if (countFrame != kFireFrame || listNodeFlies.empty()) return;
    NodeFliesModel* wave = listNodeFlies.front();
    if (wave->isBoss()) {
        if (bossShootPhase == kBossFirePhase) wave->bossShoot();
        return;
    }
    if (engine::randomInt(1, 10) <= kOrdinaryFireChance) wave->shoot(mainPlane->getPosition());
}

void PlayScreen::burnWithLaser() {
    if (mainPlane->getDurationLaser() <= 0 || listNodeFlies.empty()) return;
    // A copy that keeps the flies alive, since hits take them out of the wave and the scene.
    const engine::RefVector<FlyModel> flies(listNodeFlies.front()->getVectorFlies());
    for (FlyModel* fly : flies) {
        const engine::Vec2 hit = mainPlane->checkCollisionLaser(fly->getBoundingBox());
        // A hit point with either coordinate at 0 is taken as a miss.
        if (hit.x != 0 && hit.y != 0) handleFlyBeShoot(fly, kLaserDamage, hit);
    }
}

// --- damage, score and items ---

void PlayScreen::handleFlyBeShoot(FlyModel* fly, int damage, const engine::Vec2& point) {
    // A result of 0 means there is nothing to score and the fly stays in the wave. Any other value
    // is added to the score, and the fly is then removed.
    const int value = fly->beShoot(damage, point);
    if (value == 0) return;
    score += value;
    lblScore->setString(scoreText(score));
    if (fly->isBoss()) {
        bossShootPhase = -1;
    } else {
        initItem(fly->getPosition());
    }
    removeFromWave(fly);
}

// Health may fall to 0 or below here without ending the run. The plane's death waits for the next
// updateMain, so mainPlane stays valid for other contacts handled in between.
void PlayScreen::handleMainBeShoot(int damage, const engine::Vec2& point) {
    const int healthBefore = mainPlane->getHealth();
    mainPlane->beShoot(damage, point);
    showHealth();
    // A hit the shield took costs nothing and shows nothing.
    if (mainPlane->getHealth() < healthBefore) pulseHealthBar();
}

void PlayScreen::showHealth() {
    // Never below 0: a negative scale would draw the bar mirrored. The health itself may be negative.
    const float fill = static_cast<float>(mainPlane->getHealth()) / kFullHealth;
    healthBar->setScaleX(std::max(fill, 0.f));
}

void PlayScreen::pulseHealthBar() {
    // The bar's sprites are drawn at scale 1, so their pulses return them to it; the fill's x scale
    // is the health's and stays untouched.
    runHitBlink(healthFrame, kActionTagHealthPulse, kHealthPulse, [frame = healthFrame](bool on) {
        frame->setScaleY(on ? kPulseBarGrowth : 1);
        frame->setColor(on ? kPulseFrameTint : engine::Color3B::WHITE);
    });
    runHitBlink(healthBar, kActionTagHealthPulse, kHealthPulse,
                [fill = healthBar](bool on) { fill->setScaleY(on ? kPulseBarGrowth : 1); });
    runHitBlink(healthHeart, kActionTagHealthPulse, kHealthPulse,
                [heart = healthHeart](bool on) { heart->setScale(on ? kPulseHeartGrowth : 1); });
}

void PlayScreen::initItem(const engine::Vec2& point) {
    // The cooldown is counted in ticks and starts only when an item really drops. A draw of 0
    // gives nothing and leaves it at 0, so the next fly shot down draws again.
    if (itemCooldown != 0) return;
    // Healing only drops while the plane is hurt.
    const int kind = engine::randomInt(0, mainPlane->getHealth() <= 199 ? ItemModel::kTypeHealing : ItemModel::kTypeEvolve);
    if (kind == 0) return;
    app().playSoundEff(snd::kInitItem, false);
    ItemModel* item = ItemModel::create(kind);
    item->setPosition(point);
    layer->addChild(item);
    itemCooldown = engine::randomInt(10, 30);
}

void PlayScreen::removeFromWave(FlyModel* fly) {
    if (!listNodeFlies.empty()) listNodeFlies.front()->removeFromNode(fly);
}

// --- contacts ---

// Every pair of body categories that the bitmasks let touch, and what happens to it (a null rule:
// nothing). A pair that is not here cannot touch.
const std::array<PlayScreen::ContactRule, 10>& PlayScreen::contactRules() {
    static const std::array<ContactRule, 10> rules{{
        {kWallCategory, BulletModel::kCategoryMain, &PlayScreen::leaveField},
        {kWallCategory, BulletModel::kCategoryFly, &PlayScreen::leaveField},
        // The shield rides on the plane: the wall leaves it alone, and its sprite goes when its time is up.
        {kWallCategory, MainPlaneModel::kShieldCategory, nullptr},
        {MainPlaneModel::kCategory, FlyModel::kCategory, &PlayScreen::ramFly},
        {MainPlaneModel::kCategory, BulletModel::kCategoryFly, &PlayScreen::hitPlane},
        {MainPlaneModel::kCategory, ItemModel::kCategory, &PlayScreen::eatItem},
        {FlyModel::kCategory, BulletModel::kCategoryMain, &PlayScreen::shootFly},
        {MainPlaneModel::kShieldCategory, FlyModel::kCategory, &PlayScreen::shieldCrushesFly},
        {MainPlaneModel::kShieldCategory, BulletModel::kCategoryFly, &PlayScreen::shieldStopsBullet},
        {MainPlaneModel::kShieldCategory, ItemModel::kCategory, &PlayScreen::shieldBrushesItem},
    }};
    return rules;
}

// The engine may report the two bodies in either order, so each rule is tried both ways and always
// gets its bodies in the table's order. Categories are compared as whole values, so a body
// carrying two category bits would match no rule.
bool PlayScreen::onContactBegin(engine::PhysicsContact& contact) {
    // Playing also means that mainPlane is set, which the rules rely on. Contacts during the
    // game-over sequence are ignored.
    if (state != kStatePlaying) return true;
    engine::PhysicsBody* bodyA = contact.getShapeA()->getBody();
    engine::PhysicsBody* bodyB = contact.getShapeB()->getBody();
    const int a = bodyA->getCategoryBitmask();
    const int b = bodyB->getCategoryBitmask();
    for (const ContactRule& rule : contactRules()) {
        if (rule.first == a && rule.second == b) {
            if (rule.apply) (this->*rule.apply)(bodyA, bodyB, firstContactPoint(contact));
            break;
        }
        if (rule.first == b && rule.second == a) {
            if (rule.apply) (this->*rule.apply)(bodyB, bodyA, firstContactPoint(contact));
            break;
        }
    }
    return true;
}

void PlayScreen::leaveField(engine::PhysicsBody*, engine::PhysicsBody* leaving, const engine::Vec2&) {
    if (!leaving->getNode()) return;
    leaving->setEnabled(false);
    leaving->getNode()->removeFromParent();
}

// The plane pays the full ram damage against any fly, but only ordinary flies are destroyed by it;
// the boss stays.
void PlayScreen::ramFly(engine::PhysicsBody*, engine::PhysicsBody* flyBody, const engine::Vec2& point) {
    auto* fly = nodeAs<FlyModel>(flyBody);
    if (!fly) return;
    handleMainBeShoot(kRamDamage, point);
    if (!fly->isBoss()) crushFly(fly);
}

void PlayScreen::hitPlane(engine::PhysicsBody*, engine::PhysicsBody* bulletBody, const engine::Vec2& point) {
    auto* bullet = nodeAs<BulletModel>(bulletBody);
    if (!bullet) return;
    // The cast drops any fraction of the bullet's damage.
    handleMainBeShoot(static_cast<int>(bullet->getDamage()), point);
    bullet->collision();
}

void PlayScreen::eatItem(engine::PhysicsBody*, engine::PhysicsBody* itemBody, const engine::Vec2&) {
    auto* item = nodeAs<ItemModel>(itemBody);
    if (!item) return;
    app().playSoundEff(snd::kEatItem, false);
    // The type is read before beEat ends the item. The bar is redrawn afterwards because an item
    // may have changed the health.
    mainPlane->setItem(item->getType());
    item->beEat();
    showHealth();
}

void PlayScreen::shootFly(engine::PhysicsBody* flyBody, engine::PhysicsBody* bulletBody, const engine::Vec2& point) {
    auto* fly = nodeAs<FlyModel>(flyBody);
    auto* bullet = nodeAs<BulletModel>(bulletBody);
    if (!fly || !bullet) return;
    handleFlyBeShoot(fly, static_cast<int>(bullet->getDamage()), point);
    bullet->collision();
}

// The sound comes before the tests, so it is heard for the boss too, although the shield does not
// destroy it.
void PlayScreen::shieldCrushesFly(engine::PhysicsBody* shield, engine::PhysicsBody* flyBody, const engine::Vec2&) {
    app().playSoundEff(snd::kFlyDie, false);
    if (!shield->getNode()) return;
    auto* fly = nodeAs<FlyModel>(flyBody);
    if (fly && !fly->isBoss()) crushFly(fly);
}

void PlayScreen::shieldStopsBullet(engine::PhysicsBody* shield, engine::PhysicsBody* bulletBody, const engine::Vec2&) {
    app().playSoundEff(snd::kFlyDie, false);
    if (!shield->getNode()) return;
    if (auto* bullet = nodeAs<BulletModel>(bulletBody)) bullet->collision();
}

// Only makes a sound. The item is collected when it reaches the plane's own body, through eatItem.
void PlayScreen::shieldBrushesItem(engine::PhysicsBody*, engine::PhysicsBody*, const engine::Vec2&) {
    app().playSoundEff(snd::kFlyDie, false);
}

// Used for ramming and the shield. It goes around handleFlyBeShoot, so a crushed fly adds no score
// and drops no item. The wave's list holds a reference to the fly until removeFromWave, so the
// pointer is still good after die.
void PlayScreen::crushFly(FlyModel* fly) {
    fly->die();
    removeFromWave(fly);
}
