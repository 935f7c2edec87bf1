#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <utility>

namespace engine {

// Decoded sounds by asset path, and their pitch-shifted copies. A file that is missing or cannot be
// decoded logs one line per attempt and gives nullptr. Internal to the engine; main thread.
class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    Mix_Chunk* load(const std::string& path);
    // The sound resampled for pitch (see PitchShift.h); the plain sound when pitch is 1.
    Mix_Chunk* loadPitched(const std::string& path, float pitch);
    // Frees the sound and its copies, stopping the channels that play them.
    void unload(const std::string& path);
    void clear();

private:
    using PitchKey = std::pair<std::string, int>;

    std::map<std::string, Mix_Chunk*> _sounds;
    std::map<PitchKey, Mix_Chunk*> _pitched;
};

// Opens an asset (found through FileUtils' search paths) for SDL; logs one line when it is missing.
SDL_RWops* openSoundFile(const std::string& path);

}  // namespace engine
