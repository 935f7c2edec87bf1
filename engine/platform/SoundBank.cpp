/*
 * Decodes a sound on first request and keeps the chunk by path, with pitch-shifted copies under
 * the path and a rounded pitch. A pitched request goes through the plain load first, because the
 * copy is computed from the decoded samples. The bank owns the chunks in both maps, so a pointer
 * it hands out is good until its path is unloaded or the bank is cleared. Decoding and resampling
 * use the mixer's output format, so the audio device has to be open first.
 */
#include "engine/platform/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PitchShift.h"

namespace engine {
namespace {

// Pitches closer than this share one resampled copy.
constexpr float kPitchStepsPerUnit = 100.f;

// Rounds to the nearest hundredth: 1.004 becomes 100 and shares the plain sound, 1.006 becomes 101
// and gets a copy.
int pitchSteps(float pitch) { return static_cast<int>(std::lround(pitch * kPitchStepsPerUnit)); }

// A chunk that owns an SDL-allocated copy of the samples, so Mix_FreeChunk releases both.
Mix_Chunk* chunkFromSamples(const std::vector<std::int16_t>& samples) {
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // At least one byte is asked for, so null means the allocation failed and not that there were
    // no samples.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes == 0 ? 1 : bytes));
    if (!buffer) return nullptr;
    std::memcpy(buffer, samples.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;
    return chunk;
}

Mix_Chunk* resampled(const Mix_Chunk& source, float pitch) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV_RW converted the samples to the device's format, so the device tells how to read
    // them; only signed 16-bit in native byte order is handled.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return nullptr;
    const auto* samples = reinterpret_cast<const std::int16_t*>(source.abuf);
    // A frame is one sample per channel: 4096 bytes in stereo are 1024 frames.
    const std::size_t frames = source.alen / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
    return chunkFromSamples(resampleForPitch(samples, frames, channels, pitch));
}

}  // namespace

SDL_RWops* openSoundFile(const std::string& path) {
    FileUtils& files = FileUtils::instance();
    if (!files.isFileExist(path)) {
        log("Audio: cannot find \"%s\"", path.c_str());
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(files.fullPathForFilename(path).c_str(), "rb");
    if (!file) log("Audio: cannot open \"%s\": %s", path.c_str(), SDL_GetError());
    return file;
}

SoundBank::~SoundBank() { clear(); }

Mix_Chunk* SoundBank::load(const std::string& path) {
    if (const auto found = _sounds.find(path); found != _sounds.end()) return found->second;
    SDL_RWops* file = openSoundFile(path);
    if (!file) return nullptr;
    // The 1 hands the file over: SDL_mixer closes it whether or not decoding works.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        log("Audio: cannot decode \"%s\": %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    _sounds.emplace(path, chunk);
    return chunk;
}

Mix_Chunk* SoundBank::loadPitched(const std::string& path, float pitch) {
    Mix_Chunk* plain = load(path);
    const int steps = pitchSteps(std::clamp(pitch, kMinPitch, kMaxPitch));
    if (!plain || steps == pitchSteps(1.f)) return plain;
    const PitchKey key{path, steps};
    if (const auto found = _pitched.find(key); found != _pitched.end()) return found->second;
    // Made from the rounded pitch, so the copy matches its key whichever request came first.
    Mix_Chunk* shifted = resampled(*plain, static_cast<float>(steps) / kPitchStepsPerUnit);
    if (!shifted) return plain;
    _pitched.emplace(key, shifted);
    return shifted;
}

void SoundBank::unload(const std::string& path) {
    // Copies are keyed by pitch as well, so finding those of one path takes a walk through the
    // map.
    for (auto it = _pitched.begin(); it != _pitched.end();) {
        if (it->first.first != path) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second);
        it = _pitched.erase(it);
    }
    if (const auto found = _sounds.find(path); found != _sounds.end()) {
        Mix_FreeChunk(found->second);
        _sounds.erase(found);
    }
}

void SoundBank::clear() {
    for (auto& [key, chunk] : _pitched) Mix_FreeChunk(chunk);
    for (auto& [path, chunk] : _sounds) Mix_FreeChunk(chunk);
    _pitched.clear();
    _sounds.clear();
}

}  // namespace engine
