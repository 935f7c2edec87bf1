/*
 * Plays sounds on a block of mixer channels reserved for this player. Playing or preloading opens
 * the audio device when needed and makes the channel group; until that has worked, stopping does
 * nothing and no handle counts as playing. Decoded sounds stay in the bank between plays until
 * they are uncached.
 */
#include "engine/platform/SoundPlayer.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/ChannelGroup.h"
#include "engine/platform/SoundBank.h"

namespace engine {

struct SoundPlayer::Impl {
    ChannelGroup* channels() {
        // A failed opening is not remembered, so the next play or preload tries again.
        if (!playerChannels && AudioDevice::instance().ensureOpen()) {
            playerChannels.emplace(AudioDevice::kFirstPlayerChannel, AudioDevice::kPlayerChannels);
        }
        return playerChannels ? &*playerChannels : nullptr;
    }

    // Declared before the channel group, and so destroyed after it.
    SoundBank sounds;
    std::optional<ChannelGroup> playerChannels;
};

SoundPlayer& SoundPlayer::getInstance() {
    static SoundPlayer player;
    return player;
}

// The device is made first so that it is closed only after this player has freed its sounds.
SoundPlayer::SoundPlayer() : _impl(std::make_unique<Impl>()) { AudioDevice::instance(); }
// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
SoundPlayer::~SoundPlayer() = default;

unsigned SoundPlayer::play(const std::string& path, bool loop, float volume) {
    ChannelGroup* channels = _impl->channels();
    if (!channels) return 0;
    Mix_Chunk* chunk = _impl->sounds.load(path);
    if (!chunk) return 0;
    const unsigned handle = channels->play(chunk, loop, volume, 0.f);
    if (handle == 0) log("Audio: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
    return handle;
}

void SoundPlayer::stop(unsigned handle) {
    if (_impl->playerChannels) _impl->playerChannels->stop(handle);
}

void SoundPlayer::stopAll() {
    if (_impl->playerChannels) _impl->playerChannels->stopAll();
}

bool SoundPlayer::isPlaying(unsigned handle) const {
    return _impl->playerChannels && _impl->playerChannels->isPlaying(handle);
}

void SoundPlayer::preload(const std::string& path) {
    if (_impl->channels()) _impl->sounds.load(path);
}

void SoundPlayer::uncache(const std::string& path) { _impl->sounds.unload(path); }

}  // namespace engine
