/*
 * Runs sounds on a fixed block of mixer channels, with one slot per channel for the handle and
 * gain of the sound last started there. A handle counts only while a slot holds it and the mixer
 * still plays that channel, so ended sounds need no callback. Handles rise with each start and so
 * also give the age of a sound when a channel must be taken over.
 */
#include "engine/platform/ChannelGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Anything above 1 is cut to 255, so panning only weakens the far side and never boosts the near
// one.
Uint8 panLevel(float side) { return static_cast<Uint8>(std::lround(255.f * std::clamp(side, 0.f, 1.f))); }

}  // namespace

// The group's tag is its first channel, unique because the blocks do not overlap.
ChannelGroup::ChannelGroup(int firstChannel, int count)
    : _first(firstChannel), _tag(firstChannel), _slots(static_cast<std::size_t>(count)) {
    // The channels must already be allocated in the mixer, and count must be at least 1 for play()
    // to have a slot.
    Mix_GroupChannels(firstChannel, firstChannel + count - 1, _tag);
}

unsigned ChannelGroup::play(Mix_Chunk* chunk, bool loop, float gain, float pan) {
    const int channel = freeChannel();
    // The channel may still carry the oldest sound; halting it first keeps the new volume and
    // panning off it.
    Mix_HaltChannel(channel);
    Slot& slot = _slots[static_cast<std::size_t>(channel - _first)];
    // Handle 0 retires the replaced sound's handle at once and stays if the mixer refuses the new
    // one.
    slot = Slot{0, std::clamp(gain, 0.f, 1.f)};
    applyVolume(channel);
    const float clampedPan = std::clamp(pan, -1.f, 1.f);
    // Pan 0 gives 255 on both sides; pan 0.5 gives 128 left and 255 right.
    Mix_SetPanning(channel, panLevel(1.f - clampedPan), panLevel(1.f + clampedPan));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    slot.handle = nextHandle();
    return slot.handle;
}

bool ChannelGroup::isPlaying(unsigned handle) const {
    const int channel = channelOf(handle);
    return channel >= 0 && Mix_Paused(channel) == 0;
}

bool ChannelGroup::isPaused(unsigned handle) const {
    const int channel = channelOf(handle);
    return channel >= 0 && Mix_Paused(channel) != 0;
}

void ChannelGroup::stop(unsigned handle) {
    const int channel = channelOf(handle);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void ChannelGroup::stopAll() { Mix_HaltGroup(_tag); }

void ChannelGroup::pauseAll() {
    for (int channel = _first; channel < _first + static_cast<int>(_slots.size()); ++channel) Mix_Pause(channel);
}

void ChannelGroup::resumeAll() {
    for (int channel = _first; channel < _first + static_cast<int>(_slots.size()); ++channel) Mix_Resume(channel);
}

void ChannelGroup::setVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    for (int channel = _first; channel < _first + static_cast<int>(_slots.size()); ++channel) applyVolume(channel);
}

int ChannelGroup::channelOf(unsigned handle) const {
    // Slots without a sound hold 0, so 0 must not be searched for.
    if (handle == 0) return -1;
    const auto found = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& slot) { return slot.handle == handle; });
    if (found == _slots.end()) return -1;
    const int channel = _first + static_cast<int>(found - _slots.begin());
    // A slot keeps its handle after the sound ends, so the mixer has the last word. Paused
    // channels still count as playing here.
    return Mix_Playing(channel) ? channel : -1;
}

// A silent channel, else the one whose sound started first. Not Mix_GroupOldest: it keeps start
// times in milliseconds, so sounds started in the same millisecond tie and the newest is taken.
int ChannelGroup::freeChannel() const {
    std::size_t oldest = 0;
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (Mix_Playing(_first + static_cast<int>(index)) == 0) return _first + static_cast<int>(index);
        // With all channels busy and handles 7, 5, 6, index 1 is chosen.
        if (_slots[index].handle < _slots[oldest].handle) oldest = index;
    }
    return _first + static_cast<int>(oldest);
}

void ChannelGroup::applyVolume(int channel) const {
    const float gain = _slots[static_cast<std::size_t>(channel - _first)].gain;
    // Gain 0.5 at group volume 0.5 gives 0.25 * 128 = 32.
    Mix_Volume(channel, static_cast<int>(std::lround(gain * _volume * MIX_MAX_VOLUME)));
}

// Incremented first, so the first handle is 1 and 0 can mean no sound.
unsigned ChannelGroup::nextHandle() { return ++_lastHandle; }

}  // namespace engine
