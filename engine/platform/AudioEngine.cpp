/*
 * Plays one music track and a set of sound effects through the shared SDL_mixer device. Calls that
 * preload or start a sound go through Impl::channels(), which opens the device and sets up the
 * effect channels on first use. Stopping, pausing and querying work only on what already exists,
 * so they never open it. Volumes are stored at once and reach the mixer when the device is open.
 */
#include "engine/platform/AudioEngine.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/ChannelGroup.h"
#include "engine/platform/MasterBus.h"
#include "engine/platform/SoundBank.h"

namespace engine {

// The destructor body frees the music before any member goes; then effectChannels is destroyed
// before effects, since members go in reverse order of declaration.
struct AudioEngine::Impl {
    ~Impl() { releaseMusic(); }

    // The effect channels, once the device is open; nullptr when there is no audio at all.
    ChannelGroup* channels() {
        // ensureOpen() remembers a failure, so later calls return nullptr without trying the
        // device again.
        if (!effectChannels && AudioDevice::instance().ensureOpen()) {
            effectChannels.emplace(AudioDevice::kFirstEffectChannel, AudioDevice::kEffectChannels);
            effectChannels->setVolume(effectsVolume);
            // setBackgroundMusicVolume() leaves the mixer alone until effectChannels exists, so a
            // volume set earlier takes effect here.
            applyMusicVolume();
        }
        return effectChannels ? &*effectChannels : nullptr;
    }

    bool loadMusic(const std::string& path) {
        if (!channels()) return false;
        // Asking for the loaded track again leaves it untouched, so a preload does not interrupt
        // it while it plays.
        if (music && musicPath == path) return true;
        // The old track goes before the new file is opened: if loading fails, no music is left and
        // musicPath is empty.
        releaseMusic();
        SDL_RWops* file = openSoundFile(path);
        if (!file) return false;
        // The 1 hands the file over to SDL_mixer, which closes it, so it must not be closed here.
        music = Mix_LoadMUS_RW(file, 1);
        if (!music) {
            log("Audio: cannot decode \"%s\": %s", path.c_str(), Mix_GetError());
            return false;
        }
        musicPath = path;
        return true;
    }

    void releaseMusic() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        music = nullptr;
        musicPath.clear();
    }

    // The music enters the mixer's sum with the same headroom as the effects.
    void applyMusicVolume() const {
        Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume * masterbus::kSumGain * MIX_MAX_VOLUME)));
    }

    SoundBank effects;
    std::optional<ChannelGroup> effectChannels;
    Mix_Music* music = nullptr;
    std::string musicPath;
    float musicVolume = 1.f;
    float effectsVolume = 1.f;
};

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

// The device is made first so that it is closed only after this engine has freed its sounds.
AudioEngine::AudioEngine() : _impl(std::make_unique<Impl>()) { AudioDevice::instance(); }
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() { return _impl->channels() != nullptr; }

void AudioEngine::preloadBackgroundMusic(const std::string& path) { _impl->loadMusic(path); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!_impl->loadMusic(path)) return;
    // -1 repeats until stopped; 0 plays the track once.
    if (Mix_PlayMusic(_impl->music, loop ? -1 : 0) != 0) log("Audio: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!_impl->music) return;
    Mix_HaltMusic();
    if (releaseData) _impl->releaseMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (_impl->music) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (_impl->music) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic() stays nonzero while the music is paused, so the pause needs its own test.
    return _impl->music && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

const std::string& AudioEngine::backgroundMusicPath() const { return _impl->musicPath; }

float AudioEngine::getBackgroundMusicVolume() const { return _impl->musicVolume; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _impl->musicVolume = std::clamp(volume, 0.f, 1.f);
    // effectChannels doubles as the sign that the mixer is open.
    if (_impl->effectChannels) _impl->applyMusicVolume();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    ChannelGroup* channels = _impl->channels();
    if (!channels) return 0;
    Mix_Chunk* chunk = _impl->effects.loadPitched(path, pitch);
    if (!chunk) return 0;
    const unsigned handle = channels->play(chunk, loop, gain, pan);
    // A handle of 0 means the chunk was loaded but did not start; it is passed on as the caller's
    // failure value.
    if (handle == 0) log("Audio: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    if (_impl->effectChannels) _impl->effectChannels->stop(handle);
}

void AudioEngine::stopAllEffects() {
    if (_impl->effectChannels) _impl->effectChannels->stopAll();
}

void AudioEngine::pauseAllEffects() {
    if (_impl->effectChannels) _impl->effectChannels->pauseAll();
}

void AudioEngine::resumeAllEffects() {
    if (_impl->effectChannels) _impl->effectChannels->resumeAll();
}

bool AudioEngine::isEffectPlaying(unsigned handle) const {
    return _impl->effectChannels && _impl->effectChannels->isPlaying(handle);
}

bool AudioEngine::isEffectPaused(unsigned handle) const {
    return _impl->effectChannels && _impl->effectChannels->isPaused(handle);
}

float AudioEngine::getEffectsVolume() const { return _impl->effectsVolume; }

void AudioEngine::setEffectsVolume(float volume) {
    // The clamped value is what getEffectsVolume() returns: after setting 1.5 it reads 1.
    _impl->effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (_impl->effectChannels) _impl->effectChannels->setVolume(_impl->effectsVolume);
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (_impl->channels()) _impl->effects.load(path);
}

void AudioEngine::unloadEffect(const std::string& path) { _impl->effects.unload(path); }

}  // namespace engine
