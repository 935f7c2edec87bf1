#pragma once
#include <cstddef>
#include <cstdint>

namespace engine::masterbus {

// The output stage of the mixer. SDL_mixer sums every source into 16-bit samples and saturates
// there, so the sources enter the sum at kSumGain (6 dB of headroom); this stage then raises the
// sum by kMakeUpGain and bends its peaks softly under kCeiling. A lone source comes out as loud
// as kOutputGain says, and no mix, however busy, reaches full scale.
inline constexpr float kSumGain = 0.5f;
// The output over one source played alone; above 1 it makes up for the baked masters, which are
// kept about 1 dB under their old peaks.
inline constexpr float kOutputGain = 1.11f;
inline constexpr float kMakeUpGain = kOutputGain / kSumGain;
// Fractions of full scale: samples below the knee pass unchanged, louder ones approach the
// ceiling (-1 dBFS) without reaching it.
inline constexpr float kKnee = 0.6f;
inline constexpr float kCeiling = 0.891f;

// The soft clip of one sample in fractions of full scale (identity up to the knee, slope 1 there).
float softClip(float sample);
// Makes up and soft-clips the summed interleaved samples in place.
void process(std::int16_t* samples, std::size_t count);

}  // namespace engine::masterbus
