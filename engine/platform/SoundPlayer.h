#pragma once
#include <memory>
#include <string>

namespace engine {

// The second, simpler audio engine: sounds played on their own block of mixer channels, each with
// its own volume, and stopped together without touching AudioEngine's music or effects.
// Missing or undecodable files log one line and play nothing. Main thread only.
class SoundPlayer {
public:
    static SoundPlayer& getInstance();

    // Returns the sound's handle, 0 when nothing plays. Volume 0..1 (clamped).
    unsigned play(const std::string& path, bool loop = false, float volume = 1.f);
    void stop(unsigned handle);
    void stopAll();
    // Started, not yet over.
    bool isPlaying(unsigned handle) const;
    void preload(const std::string& path);
    void uncache(const std::string& path);

private:
    SoundPlayer();
    ~SoundPlayer();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
