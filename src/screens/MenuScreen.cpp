/*
 * Builds the title screen's layer and answers its buttons. onCreateLayer() puts up the picture,
 * logo, buttons and best score, then initElementsBG() adds the parallax sky, the two crossing
 * objects and the meteors. Local z orders them: picture -2, sky -1, moving objects and score 0,
 * logo and menu 1. The layer can go while the screen lives on, so what belongs to the layer is
 * made in the layer hooks and _background is cleared with it.
 */
#include "screens/MenuScreen.h"

#include <array>
#include <new>
#include <string>

#include "ads/AdvHelper.h"
#include "app/AppManager.h"
#include "app/ScreenCatalog.h"
#include "bridge/GameHelper.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/scene/ParticleMeteor.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseLayer.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "resources/AudioPlayback.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "resources/SoundIds.h"
#include "screens/SoundButton.h"
#include "ui/LabelFactory.h"
#include "ui/MenuItemLabelEx.h"
#include "util/Util.h"

namespace {
constexpr int kBannerPosition = 1;
constexpr const char* kScoreFont = fonts::kBanque;
constexpr float kScoreFontSize = 50;
constexpr const char* kShareTitle = "Gnatwing";

// One row of kGalaxies: an image table id and the values initElementsBG() hands to addElement().
struct Galaxy {
    int imageId;
    engine::Vec2 ratio;
    engine::Vec2 offset;
    float scale;
};
constexpr int kGalaxyCount = 3;
constexpr std::array<Galaxy, kGalaxyCount> kGalaxies{{
    {img::kGalaxy1, {0, 0.035f}, {300, 1000}, 1.0f},
    {img::kGalaxy2, {0, 0.04f}, {-200, -200}, 1.3f},
    {img::kGalaxy3, {0, 0.03f}, {400, 700}, 1.3f},
}};
// Lower than the range -8 to -2 that the rocks draw their z from, so the galaxies stay behind the
// rocks.
constexpr int kGalaxyZ = -9;
constexpr int kRockCount = 5;
constexpr std::array<int, kRockCount> kRockImages{img::kRock1, img::kRock2, img::kRock3, img::kRock4, img::kRock5};

// SplashScreen has these decoded while it shows, so an image added to the layout belongs here too;
// otherwise it is not decoded ahead.
constexpr std::array kImagesShown{img::kBgGameplay, img::kLogo,   img::kBtPlay,  img::kBtShare, img::kBtRate,
                                  img::kBtSoundon,  img::kGalaxy1, img::kGalaxy2, img::kGalaxy3, img::kRock1,
                                  img::kRock2,      img::kRock3,  img::kRock4,   img::kRock5,   img::kSpace1,
                                  img::kSpace2,     img::kStars};
constexpr engine::Vec2 kRockRatio{0, 0.1f};
constexpr std::uint8_t kRockOpacity = 150;

// A button of the menu: rescaled for the screen's proportions and placed.
void addButton(engine::Menu* menu, engine::Node* face, const engine::Vec2& position, engine::MenuCallback callback) {
    MenuItemLabelEx* button = MenuItemLabelEx::create(face, callback);
    Util::reScaleSprite(button);
    button->setPosition(position);
    menu->addChild(button);
}

// A sprite that crosses the screen to `to` in `seconds`, jumps back to `from`, waits as long, forever.
void addCrossing(BaseLayer* layer, int imageId, const engine::Vec2& from, const engine::Vec2& to, float seconds) {
    engine::Sprite* sprite = createSpriteAt(imageId, from, true);
    layer->addChild(sprite, 0);
    // One round lasts twice `seconds`: kSpace1 moves for 4 s, then waits 4 s at its start point.
    // Place is instant, so the way back is not seen as movement.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(seconds, to), engine::Place::create(from), engine::DelayTime::create(seconds))));
}
}  // namespace

// The span views a constant array with static storage, so it stays valid after the call.
std::span<const int> MenuScreen::imagesShown() { return kImagesShown; }

MenuScreen* MenuScreen::create() { return engine::handOut(new (std::nothrow) MenuScreen()); }

void MenuScreen::onCreate() {
    BaseScreen::onCreate();
    AdvHelper::showBanner(kBannerPosition, nullptr);
}

// addBestScore() and initElementsBG() add to _layer, not to the parameter, so _layer must already
// be set when this runs.
void MenuScreen::onCreateLayer(BaseLayer* layer) {
    layer->addChild(createSpriteAt(img::kBgGameplay, {360, 600}, false), -2);
    layer->addChild(createSpriteAt(img::kLogo, {360, 800}, true), 1);

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the button positions below are plain layer coordinates.
    menu->setPosition(0, 0);
    layer->addChild(menu, 1);

    addBestScore();

    // The call-backs run only while this screen's layer takes touches, and the screen outlives it.
    addButton(menu, MySprite::create(img::kBtPlay), {360, 500}, [this](engine::Ref*) { play(); });
    addButton(menu, MySprite::create(img::kBtShare), {200, 300}, [this](engine::Ref*) { share(); });
    addButton(menu, MySprite::create(img::kBtRate), {360, 300}, [this](engine::Ref*) { rate(); });
    // The icon is both the button's face and what the call-back retextures, so the lambda keeps
    // its raw pointer; the button must keep the icon as long as it can be pressed.
    engine::Sprite* soundIcon = createSoundIcon();
    addButton(menu, soundIcon, {520, 300}, [this, soundIcon](engine::Ref*) { sound(soundIcon); });

    initElementsBG();
}

void MenuScreen::addBestScore() {
    const int best = AppManager::getInstance()->getHScore();
    // Without a score above 0 neither the heading nor the number is made.
    if (best <= 0) return;
    _layer->addChild(createLabel("High Score", kScoreFont, kScoreFontSize, {360, 1100}, engine::Color3B::WHITE), 0);
    _layer->addChild(createLabel(std::to_string(best), kScoreFont, kScoreFontSize, {360, 1030}, engine::Color3B::WHITE), 0);
}

void MenuScreen::onLayerCreated() {
    BaseScreen::onLayerCreated();
    // Asked for again here besides onCreate(), because this hook belongs to the layer, which has a
    // shorter life than the screen.
    AdvHelper::showBanner(kBannerPosition, nullptr);
    playSoundBg(Res::getInstance()->getSound(snd::kBg2));
}

void MenuScreen::onDesTroyLayer() {
    BaseScreen::onDesTroyLayer();
    // The node was a child of the layer; without this, getBackground() would hand out a pointer to
    // a node the screen no longer holds.
    _background = nullptr;
}

void MenuScreen::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) AppManager::getInstance()->quitApp();
}

void MenuScreen::play() {
    AppManager::getInstance()->playSoundEff(snd::kClick2, false);
    AppManager::getInstance()->switchScreen(ScreenCatalog::makePlay());
}

void MenuScreen::share() {
    AppManager::getInstance()->playSoundEff(snd::kClick2, false);
    GameHelper::shareApp("", kShareTitle);
}

void MenuScreen::rate() {
    AppManager::getInstance()->playSoundEff(snd::kClick2, false);
    GameHelper::rate();
}

void MenuScreen::sound(engine::Sprite* icon) { switchSound(icon); }

// Galaxies and rocks share one run of numbers: i is 0 to 2 for galaxies and 3 to 7 for rocks, so
// the second argument of addElement() goes from 1 to 8 without a repeat.
void MenuScreen::initElementsBG() {
    _background = InfiniteParallaxNode::create();
    _layer->addChild(_background, -1);
    for (int i = 0; i < kGalaxyCount; ++i) {
        const Galaxy& galaxy = kGalaxies[i];
        _background->addElement(galaxy.imageId, i + 1, kGalaxyZ, galaxy.ratio, galaxy.offset, galaxy.scale,
                                255);
    }
    for (int i = kGalaxyCount; i < kGalaxyCount + kRockCount; ++i) {
        // Drawn in this order, so that a seed gives the same sky.
        const int z = engine::randomInt(-8, -2);
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated; drawn inside the call, the same seed could give another sky.
        const int x = engine::randomInt(0, 670);
        const int y = engine::randomInt(100, 1100);
        // Whole tenths: a draw of 8 gives scale 0.8 and a draw of 12 gives 1.2.
        const float scale = static_cast<float>(engine::randomInt(8, 12)) * 0.1f;
        // The rock images start at index 0 while i starts at kGalaxyCount: i = 3 takes kRock1 and
        // i = 7 takes kRock5.
        _background->addElement(kRockImages[i - kGalaxyCount], i + 1, z, kRockRatio,
                                {static_cast<float>(x), static_cast<float>(y)}, scale, kRockOpacity);
    }

    addCrossing(_layer, img::kSpace1, {900, 1400}, {-200, 300}, 4);
    addCrossing(_layer, img::kSpace2, {-200, 900}, {900, -200}, 3);
    addMeteors();
}

// Replaces the settings of the stock meteor effect one by one. Each pair is a base value and the
// most it varies either way, so a particle lives 4 to 6 seconds.
void MenuScreen::addMeteors() {
    engine::ParticleMeteor* meteors = engine::ParticleMeteor::create();
    meteors->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    meteors->setTexture(MySprite::getTexttureCacle(img::kStars));
    const engine::Color4F colourVariance(255, 255, 255, 1);  // every channel anywhere in 0..1 after clamping
    meteors->setStartColorVar(colourVariance);
    meteors->setEndColorVar(colourVariance);
    meteors->setPosVar({500, 850});
    // With the variance of 50 this gives 0 to 100, so some particles start almost at rest and are
    // moved by gravity alone.
    meteors->setSpeed(50);
    meteors->setSpeedVar(50);
    // 90 plus or minus 80 is 10 to 170 degrees, so particles set off upward, and the negative
    // gravity below then turns them into a fall.
    meteors->setAngle(90);
    meteors->setAngleVar(80);
    // Sizes run from 5 to 25 at birth and from 2 to 18 at the end, so a particle may grow as well
    // as shrink.
    meteors->setStartSize(15);
    meteors->setStartSizeVar(10);
    meteors->setEndSize(10);
    meteors->setEndSizeVar(8);
    meteors->setStartSpin(15);
    meteors->setStartSpinVar(-20);
    meteors->setLife(5);
    meteors->setLifeVar(1);
    meteors->setGravity({0, -30});
    meteors->setTotalParticles(200);
    meteors->setPosition(200, 300);
    _layer->addChild(meteors, 0);
}
