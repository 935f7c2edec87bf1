/*
 * Resamples sound by stepping through the input at the pitch's pace and blending the two nearest
 * frames for each output frame.
 */
#include "engine/platform/PitchShift.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frames, int channels, float pitch) {
    const double step = std::clamp(pitch, kMinPitch, kMaxPitch);
    const auto width = static_cast<std::size_t>(channels);
    // 1000 frames at pitch 2 give 500. With no input the loop does not run, so frames - 1 below
    // cannot wrap around.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / step));
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto before = std::min(static_cast<std::size_t>(position), frames - 1);
        // Past the last frame both neighbours are the same: 4 frames at pitch 0.5 give 8, and
        // output frame 7 at position 3.5 repeats frame 3.
        const std::size_t after = std::min(before + 1, frames - 1);
        const double weight = position - static_cast<double>(before);
        for (std::size_t channel = 0; channel < width; ++channel) {
            const double a = samples[before * width + channel];
            const double b = samples[after * width + channel];
            out[frame * width + channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace engine
