#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// SDL_mixer plays chunks at their own rate, so a pitch is approximated by resampling: the sound
// is played pitch times faster (higher and shorter) or slower (lower and longer), like a tape.
constexpr float kMinPitch = 0.5f;
constexpr float kMaxPitch = 2.0f;

// Interleaved signed 16-bit frames resampled by linear interpolation to frames / pitch frames.
// The pitch is clamped to [kMinPitch, kMaxPitch].
std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frames, int channels, float pitch);

}  // namespace engine
