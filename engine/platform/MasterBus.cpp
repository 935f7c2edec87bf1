/*
 * Amplifies the mixed samples in place and bends loud peaks below the ceiling.
 */
#include "engine/platform/MasterBus.h"

#include <cmath>

namespace engine::masterbus {

float softClip(float sample) {
    const float size = std::fabs(sample);
    if (size <= kKnee) return sample;
    const float range = kCeiling - kKnee;
    return std::copysign(kKnee + range * std::tanh((size - kKnee) / range), sample);
}

void process(std::int16_t* samples, std::size_t count) {
    constexpr float kFullScale = 32768.f;
    for (std::size_t i = 0; i < count; ++i) {
        const float shaped = softClip(samples[i] / kFullScale * kMakeUpGain);
        // The ceiling keeps the result within 16 bits: 16384 becomes 1.11 after the gain, about
        // 0.874 after the clip.
        samples[i] = static_cast<std::int16_t>(std::lround(shaped * kFullScale));
    }
}

}  // namespace engine::masterbus
