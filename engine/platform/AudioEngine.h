#pragma once
#include <memory>
#include <string>

namespace engine {

// Background music (one track at a time) and sound effects over SDL_mixer. Paths are asset paths
// found through FileUtils. A missing or undecodable file logs one line and plays nothing.
// Volumes and gains are 0..1 (clamped). Main thread only.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Opens the audio device now instead of at the first sound: opening can take a tenth of a
    // second, too long for a frame. False when no device (not even the dummy one) opens.
    bool openDevice();

    // Background music.
    void preloadBackgroundMusic(const std::string& path);
    // Replaces whatever track was loaded before; restarts from the beginning.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // releaseData frees the track; otherwise it stays loaded for the next play.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Started, not yet over and not paused.
    bool isBackgroundMusicPlaying() const;
    // The asset path of the loaded track; empty when none is loaded.
    const std::string& backgroundMusicPath() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    // Effects. Pitch is approximated by resampling (0.5..2, faster and higher or slower and
    // lower); pan runs from -1 (left) to 1 (right). Returns the effect's handle, 0 if nothing plays.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Started, not yet over and not paused.
    bool isEffectPlaying(unsigned handle) const;
    bool isEffectPaused(unsigned handle) const;
    float getEffectsVolume() const;
    // Applies to effects already playing too.
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

private:
    AudioEngine();
    ~AudioEngine();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
