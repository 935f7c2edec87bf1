#pragma once
#include <SDL_mixer.h>

#include <vector>

namespace engine {

// A block of mixer channels owned by one audio engine. Every sound started gets a handle that
// stays valid until the sound ends or its channel is reused. Handles count up from 1 and are
// never reused (2^32 sounds would take years). Internal to the engine; main thread.
class ChannelGroup {
public:
    ChannelGroup(int firstChannel, int count);

    // Plays on a free channel, or on the oldest one when all are busy. Gain and pan (-1 left ..
    // 1 right) belong to this sound; the group volume scales every gain. 0 when the mixer refuses.
    unsigned play(Mix_Chunk* chunk, bool loop, float gain, float pan);
    // Playing and not paused.
    bool isPlaying(unsigned handle) const;
    bool isPaused(unsigned handle) const;
    void stop(unsigned handle);
    void stopAll();
    void pauseAll();
    void resumeAll();
    void setVolume(float volume);
    float volume() const { return _volume; }

private:
    struct Slot {
        unsigned handle = 0;
        float gain = 1.f;
    };

    // The channel still playing the handle's sound, or -1.
    int channelOf(unsigned handle) const;
    int freeChannel() const;
    void applyVolume(int channel) const;
    unsigned nextHandle();

    int _first;
    int _tag;
    std::vector<Slot> _slots;
    float _volume = 1.f;
    unsigned _lastHandle = 0;
};

}  // namespace engine
