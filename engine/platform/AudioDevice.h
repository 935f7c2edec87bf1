#pragma once
#include <string>

namespace engine {

// The one SDL_mixer output shared by AudioEngine and SoundPlayer. Opened on first use; when no
// sound card answers, SDL's dummy driver is used so that playback state still advances.
// Main thread only.
class AudioDevice {
public:
    // Mixer channels: AudioEngine's effects use the first block, SoundPlayer the second.
    static constexpr int kEffectChannels = 24;
    static constexpr int kPlayerChannels = 8;
    static constexpr int kFirstEffectChannel = 0;
    static constexpr int kFirstPlayerChannel = kEffectChannels;

    static AudioDevice& instance();

    // True when the mixer is open (on a real or the dummy driver).
    bool ensureOpen();
    // The SDL audio driver in use; empty while closed.
    std::string driverName() const;

private:
    AudioDevice() = default;
    ~AudioDevice();
    bool tryOpen();

    enum class State { Unopened, Open, Failed };
    State _state = State::Unopened;
};

}  // namespace engine
