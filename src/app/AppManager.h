#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/BaseAppManager.h"
#include "resources/AudioVolumeSource.h"

class PlayerModel;

// The game's application singleton and the engine's one scene: the start-up sequence, the sound
// switch and volumes, the best score and the player's saved progress.
class AppManager : public BaseAppManager, public AudioVolumeSource {
public:
    static constexpr const char* kKeyHighScore = "key_save_hscore";
    static constexpr const char* kKeyMusicVolume = "vmusicapp";
    static constexpr const char* kKeyEffectVolume = "veffapp";
    static constexpr const char* kKeyPlayerLevel = "p_level";
    static constexpr const char* kKeyPlayerCoins = "p_coint";
    static constexpr const char* kQuitTitle = "Thoát";
    static constexpr const char* kQuitMessage = "Bạn có muốn thoát?";
    static constexpr int kStringQuitYes = 9;
    static constexpr int kStringQuitNo = 10;

    static AppManager* getInstance();
    // Whether the singleton has been made (the host and tests ask before touching it).
    static bool hasInstance();

    void startApp();
    // The start-up sequence with `firstScreen()` in place of the splash (the desktop gallery).
    void startApp(const std::function<BaseScreen*()>& firstScreen);
    void afterSplash();
    void finishSplash();
    void update(float dt) override;
    void loadPlayer();
    void savePlayer();
    void setValueM(float volume);
    void setValueE(float volume);
    void setSoundOn_Off(bool keepPaused);
    bool soundIsPlay() const { return _soundOn; }
    void playSoundEff(int soundId, bool loop);
    void stopSoundEff(int effectId);
    int getHScore() const { return _hScore; }
    void setHScore(int score);
    // Asks "Bạn có muốn thoát?" with the texts of string ids 9 (quits) and 10 (stays).
    void confirmQuit();
    void quitApp();
    void backtomain();

    bool isVn() const { return _isVn; }
    float getValueMusic() const override { return _valueMusic; }
    float getValueEff() const override { return _valueEff; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setViewScale(float scaleX, float scaleY);
    const std::string& getDeviceId() const { return _deviceId; }
    PlayerModel* getPlayer() const { return _player.get(); }

private:
    AppManager();
    ~AppManager() override;

    bool _isVn = false;
    float _valueMusic = 0;
    float _valueEff = 0;
    float _scaleX = 1;
    float _scaleY = 1;
    std::string _deviceId;
    std::unique_ptr<PlayerModel> _player;
    int _hScore = 0;
    bool _soundOn = false;
};
