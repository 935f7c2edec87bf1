/*
 * Runs the game's one scene and keeps its lasting state. startApp loads the resources, best score,
 * volumes and player progress before it switches to the first screen, so that screen finds them
 * ready. Later changes of score and volume are written to Settings by their setters at once, while
 * this class writes level and coins only in savePlayer. The object is also the registered audio
 * volume source for as long as it lives.
 */
#include "app/AppManager.h"

#include "ads/AdvHelper.h"
#include "bridge/DeviceHelper.h"
#include "engine/core/Director.h"
#include "engine/platform/Settings.h"
#include "framework/BaseScreen.h"
#include "engine/physics/PhysicsWorld.h"
#include "resources/AudioPlayback.h"
#include "resources/AudioVolumeSource.h"
#include "resources/PlayerModel.h"
#include "resources/Res.h"
#include "screens/MenuScreen.h"
#include "screens/SplashScreen.h"
#include "ui/CommonDialog2.h"
#include "util/Util.h"

namespace {
AppManager* gInstance = nullptr;
constexpr float kFirstLaunchMusicVolume = 0.8f;
constexpr float kFirstLaunchEffectVolume = 1.0f;

engine::Settings& settings() { return engine::Settings::instance(); }
}  // namespace

AppManager* AppManager::getInstance() {
    if (!gInstance) {
        // Made once and never released: the director runs it as its scene for the process' life.
        gInstance = new AppManager();
        // gInstance is set before this call, so a getInstance() reached during the initialisation
        // gets this object and does not make a second one.
        gInstance->initWithPhysics();
        if (engine::PhysicsWorld* world = gInstance->getPhysicsWorld()) world->setGravity({0, 0});
    }
    return gInstance;
}

bool AppManager::hasInstance() { return gInstance != nullptr; }

AppManager::AppManager() : _player(std::make_unique<PlayerModel>()) { setAudioVolumeSource(this); }

AppManager::~AppManager() { setAudioVolumeSource(nullptr); }

void AppManager::setViewScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}

void AppManager::startApp() {
    startApp([] { return SplashScreen::create(); });
}

// The order matters: loadPlayer fills _valueMusic, which decides _soundOn, and the first screen is
// made last. The volumes of 1.0 hold only until loadPlayer replaces them with the stored ones, or
// with 0.8 and 1.0 when nothing is stored.
void AppManager::startApp(const std::function<BaseScreen*()>& firstScreen) {
    _isVn = Util::isVn();
    Res::getInstance()->initRes(_isVn ? Res::kLangVn : 0);
    _valueMusic = 1.0f;
    _valueEff = 1.0f;
    _hScore = settings().getIntegerForKey(kKeyHighScore, 0);
    _deviceId = DeviceHelper::getDeviceId();
    loadPlayer();
    // The switch itself is not stored: a stored music volume of 0 is how it was left off, so it
    // starts off, and the icon, the music and the effects agree until one tap turns all on.
    _soundOn = isVolumeOn(_valueMusic);
    AdvHelper::init();
    switchScreen(firstScreen());
}

void AppManager::afterSplash() {
    MenuScreen* menu = MenuScreen::create();
    menu->createAni();
    switchScreen(menu);
}

void AppManager::finishSplash() {
    finishCurrentScreen();
    afterSplash();
}

void AppManager::update(float dt) { BaseAppManager::update(dt); }

void AppManager::loadPlayer() {
    _valueMusic = settings().getFloatForKey(kKeyMusicVolume, kFirstLaunchMusicVolume);
    _valueEff = settings().getFloatForKey(kKeyEffectVolume, kFirstLaunchEffectVolume);
    _player->setLevel(settings().getIntegerForKey(kKeyPlayerLevel, 1));
    _player->setCoin(settings().getIntegerForKey(kKeyPlayerCoins, 0));
    _player->load();
}

void AppManager::savePlayer() {
    settings().setIntegerForKey(kKeyPlayerLevel, _player->getLevel());
    settings().setIntegerForKey(kKeyPlayerCoins, _player->getCoin());
}

void AppManager::setValueM(float volume) {
    _valueMusic = volume;
    settings().setFloatForKey(kKeyMusicVolume, volume);
    setValueMusic(volume);
}

void AppManager::setValueE(float volume) {
    _valueEff = volume;
    settings().setFloatForKey(kKeyEffectVolume, volume);
    setValueEff(volume);
}

// Switching off stores a music volume of 0, which keeps the sound off at the next start too.
// Switching on goes to full volume, not back to the former one: 0.8, off, on ends at 1.0. The
// effect volume stays as it is, since playSoundEff goes by the switch.
void AppManager::setSoundOn_Off(bool keepPaused) {
    if (_soundOn) {
        _soundOn = false;
        pauseSoundBG();
        setValueM(0);
        return;
    }
    _soundOn = true;
    setValueM(1.0f);
    if (!keepPaused) resumeSoundBG();
}

void AppManager::playSoundEff(int soundId, bool loop) {
    if (_soundOn) playSoundEffect(Res::getInstance()->getSound(soundId), loop);
}

void AppManager::stopSoundEff(int effectId) {
    if (_soundOn) stopSoundEffect(static_cast<unsigned>(effectId));
}

// Only a higher score counts: with a best of 50, another 50 writes nothing and 51 is stored.
void AppManager::setHScore(int score) {
    if (score <= _hScore) return;
    _hScore = score;
    settings().setIntegerForKey(kKeyHighScore, score);
}

void AppManager::confirmQuit() {
    Res* res = Res::getInstance();
    // The dialog closes itself after either button.
    CommonDialog2* dialog = CommonDialog2::create(
        kQuitTitle, kQuitMessage, res->getString(kStringQuitYes), [this](engine::Ref*) { quitApp(); },
        res->getString(kStringQuitNo), [](engine::Ref*) {});
    if (dialog) dialog->show();
}

void AppManager::quitApp() { engine::Director::getInstance()->end(); }

// Keeps the screen at index 0 and finishes the one at index 1 until it is alone: A, B, C loses B,
// then C. The loop ends only because finishScreen takes the screen out of the list.
void AppManager::backtomain() {
    while (getScreens().size() > 1) finishScreen(getScreens().at(1));
}
