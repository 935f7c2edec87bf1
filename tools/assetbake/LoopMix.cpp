/*
 * Mixes mono voices into two equal-length channel buffers whose index wraps at the loop end, then
 * shapes and exports the sum. Echo and duck rewrite the whole buffers in place, so a voice added
 * after them stays dry and undipped. The finishing step reads the buffers without changing them.
 * The wrapping needs a loop of at least one frame.
 */
#include "LoopMix.h"

#include <algorithm>
#include <cmath>

namespace assetbake {

LoopMix::LoopMix(double seconds)
    : _left(static_cast<size_t>(std::llround(seconds * kSampleRate))), _right(_left.size()) {}

// Adding n before the second modulo turns a negative remainder into a valid index: with n = 100,
// frame -3 gives -3, then 97.
size_t LoopMix::wrap(long long frame) const {
    const auto n = static_cast<long long>(frames());
    return static_cast<size_t>(((frame % n) + n) % n);
}

void LoopMix::add(double start, const std::vector<float>& voice, double pan, double gain) {
    // The sqrt(2) factor makes a centred voice play at `gain` on both sides (0.707 * 1.414 = 1).
    // At pan -1 the left gets 1.414 times `gain` and the right nothing.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
    const auto leftGain = static_cast<float>(gain * std::cos(angle) * M_SQRT2);
    const auto rightGain = static_cast<float>(gain * std::sin(angle) * M_SQRT2);
    const long long first = std::llround(start * kSampleRate);
    for (size_t i = 0; i < voice.size(); ++i) {
        const size_t at = wrap(first + static_cast<long long>(i));
        _left[at] += voice[i] * leftGain;
        _right[at] += voice[i] * rightGain;
    }
}

void LoopMix::echo(double delaySeconds, double feedback, double wet) {
    const auto delay = static_cast<long long>(std::llround(delaySeconds * kSampleRate));
    const std::vector<float> dryLeft = _left;
    const std::vector<float> dryRight = _right;
    std::vector<float> tapLeft(frames(), 0.0f);
    std::vector<float> tapRight(frames(), 0.0f);
    // The taps start silent, so the first pass finds no echoes at the loop end to carry into the
    // start; the second pass does.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t n = 0; n < frames(); ++n) {
            const size_t from = wrap(static_cast<long long>(n) - delay);
            // Ping-pong: each side is fed by the other side's echo.
            tapLeft[n] = static_cast<float>((dryRight[from] + tapRight[from]) * feedback);
            // The weaker left input keeps the sides uneven, so echoes alternate: a centred 1.0
            // with feedback 0.38 gives 0.38 left and 0.114 right, then 0.043 left and 0.144 right.
            tapRight[n] = static_cast<float>((dryLeft[from] * 0.3 + tapLeft[from]) * feedback);
        }
    }
    for (size_t n = 0; n < frames(); ++n) {
        _left[n] = dryLeft[n] + static_cast<float>(wet) * tapLeft[n];
        _right[n] = dryRight[n] + static_cast<float>(wet) * tapRight[n];
    }
}

void LoopMix::duck(const std::vector<double>& times, double depth, double recoverSeconds) {
    std::vector<float> gain(frames(), 1.0f);
    const double loopSeconds = static_cast<double>(frames()) / kSampleRate;
    for (double time : times) {
        const long long first = std::llround(time * kSampleRate);
        // After four time constants the dip has shrunk to e^-4, about 1.8% of `depth`, so cutting
        // it off there leaves only a tiny step.
        const auto span = static_cast<long long>(recoverSeconds * 4.0 * kSampleRate);
        for (long long i = 0; i < span && i < static_cast<long long>(loopSeconds * kSampleRate); ++i) {
            const double dip = depth * std::exp(-static_cast<double>(i) / (recoverSeconds * kSampleRate));
            float& g = gain[wrap(first + i)];
            // Taking the minimum keeps overlapping dips from multiplying into a deeper one.
            g = std::min(g, static_cast<float>(1.0 - dip));
        }
    }
    for (size_t n = 0; n < frames(); ++n) {
        _left[n] *= gain[n];
        _right[n] *= gain[n];
    }
}

void LoopMix::mixInto(LoopMix& target, double gain) const {
    for (size_t n = 0; n < frames() && n < target.frames(); ++n) {
        target._left[n] += static_cast<float>(gain) * _left[n];
        target._right[n] += static_cast<float>(gain) * _right[n];
    }
}

// The mean is taken after tanh because saturating an asymmetric wave can shift its offset, and
// normalising comes last because removing the mean moves the peaks.
Pcm LoopMix::finish(double peak) const {
    Pcm pcm;
    pcm.channels = 2;
    pcm.samples.resize(frames() * 2);
    for (size_t n = 0; n < frames(); ++n) {
        pcm.samples[n * 2] = static_cast<float>(std::tanh(1.1 * _left[n]));
        pcm.samples[n * 2 + 1] = static_cast<float>(std::tanh(1.1 * _right[n]));
    }
    // The loop is periodic, so taking away each channel's mean removes its offset exactly.
    for (size_t c = 0; c < 2; ++c) {
        double mean = 0.0;
        for (size_t n = 0; n < frames(); ++n) {
            mean += pcm.samples[n * 2 + c];
        }
        mean /= static_cast<double>(frames());
        for (size_t n = 0; n < frames(); ++n) {
            pcm.samples[n * 2 + c] -= static_cast<float>(mean);
        }
    }
    normalise(pcm, peak);
    return pcm;
}

}  // namespace assetbake
