#include "engine/platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/MasterBus.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr const char* kDummyDriver = "dummy";

// Runs on SDL's audio thread after every source has been summed; touches nothing but the buffer.
void SDLCALL finishMix(void*, Uint8* stream, int bytes) {
    masterbus::process(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

}  // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    // After a failure nothing is held: tryOpen() has already undone its own start-up.
    if (_state != State::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::ensureOpen() {
    if (_state != State::Unopened) return _state == State::Open;
    bool open = tryOpen();
    if (!open) {
        // Copied because SDL_GetError() returns SDL's own buffer, which later calls may overwrite.
        const std::string reason = SDL_GetError();
        const char* requested = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (!requested || std::string_view(requested) != kDummyDriver) {
            log("Audio: no sound device (%s); using the dummy driver", reason.c_str());
            // Override priority makes the hint win even over an SDL_AUDIODRIVER environment
            // variable.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDummyDriver, SDL_HINT_OVERRIDE);
            open = tryOpen();
        }
    }
    if (!open) log("Audio: cannot open the mixer (%s); sounds are off", SDL_GetError());
    _state = open ? State::Open : State::Failed;
    return open;
}

bool AudioDevice::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("Audio: MP3 decoding unavailable (%s)", Mix_GetError());
    Mix_AllocateChannels(kEffectChannels + kPlayerChannels);
    // Effects enter the sum with headroom (music gets the same through AudioEngine's music volume).
    Mix_MasterVolume(static_cast<int>(std::lround(masterbus::kSumGain * MIX_MAX_VOLUME)));
    Mix_SetPostMix(finishMix, nullptr);
    // SDL_mixer marks a paused channel with the tick count, which reads 0 during SDL's first
    // millisecond: a pause then would not take.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return true;
}

std::string AudioDevice::driverName() const {
    const char* name = _state == State::Open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

}  // namespace engine
