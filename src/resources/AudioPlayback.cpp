/*
 * Puts two volume gates in front of the engine's audio calls. Starting background music or an
 * effect first reads the matching volume from the installed source, while pausing, resuming and
 * stopping go straight to the engine. playSoundBg and stopSoundBg keep currsoundbg up to date, and
 * setValueMusic uses it to bring a silenced track back.
 */
#include "resources/AudioPlayback.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/SoundPlayer.h"
#include "resources/AudioVolumeSource.h"

std::string currsoundbg;

namespace {

// A double, so the float is widened before the comparison: 0.05f becomes about 0.0500000007 and
// still opens the gate.
constexpr double kVolumeGate = 0.05;
constexpr std::size_t kShortestTrackName = 3;

float musicVolume() {
    const AudioVolumeSource* source = getAudioVolumeSource();
    return source ? source->getValueMusic() : 0.f;
}

float effectVolume() {
    const AudioVolumeSource* source = getAudioVolumeSource();
    return source ? source->getValueEff() : 0.f;
}

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

bool isVolumeOn(float volume) { return static_cast<double>(volume) >= kVolumeGate; }

// The gate looks at the source's volume, not at v, which only goes to the engine; so the source
// has to be updated first.
void setValueMusic(float v) {
    if (currsoundbg.size() > kShortestTrackName) {
        if (isVolumeOn(musicVolume())) {
            playSoundBg(currsoundbg);
        } else {
            // stopSoundBg() clears currsoundbg, so the name is copied first and put back, or the
            // track could not restart later.
            const std::string remembered = currsoundbg;
            stopSoundBg();
            currsoundbg = remembered;
        }
    }
    audio().setBackgroundMusicVolume(v);
}

void setValueEff(float v) { audio().setEffectsVolume(v); }

void playSoundBg(std::string path) {
    // Stored before the gate, so that a track asked for while music is off can start once the
    // volume returns.
    currsoundbg = path;
    if (!isVolumeOn(musicVolume())) return;
    audio().stopBackgroundMusic(true);
    audio().preloadBackgroundMusic(path);
    audio().playBackgroundMusic(path, true);
}

void stopSoundBg() {
    currsoundbg.clear();
    audio().stopBackgroundMusic(true);
}

void playMusic(std::string path) {
    if (!isVolumeOn(effectVolume())) return;
    audio().preloadBackgroundMusic(path);
    audio().playBackgroundMusic(path, false);
}

void playSoundNew(std::string path) {
    engine::SoundPlayer& player = engine::SoundPlayer::getInstance();
    player.stopAll();
    player.play(path, false, 1.0f);
}

unsigned playSoundEffect(const std::string& path, bool loop) {
    if (!isVolumeOn(effectVolume())) return 0;
    return audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void pauseSoundBG() { audio().pauseBackgroundMusic(); }
void resumeSoundBG() { audio().resumeBackgroundMusic(); }
bool isPlayingBG() { return audio().isBackgroundMusicPlaying(); }
void stopSoundEffect() { audio().stopAllEffects(); }
void stopSoundEffect(unsigned handle) { audio().stopEffect(handle); }
