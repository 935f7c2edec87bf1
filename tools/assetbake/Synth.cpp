/*
 * Generates and shapes audio one sample at a time, then finishes whole buffers. Oscillators and
 * the filter carry state between calls, so each voice needs its own instance, called once per
 * output sample in time order. The envelopes are pure functions of time and can be evaluated at
 * any point. The buffer passes at the end rewrite samples in place.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetbake {

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {

// Correction for a step at the phase wrap, nonzero only within one sample step `dt` of it. It runs
// from 0 up to 1 just before the wrap and from -1 back to 0 just after, so a saw's jump from 1 to
// -1 is pulled to 0 on both sides. With `dt` at 0 neither branch is taken, so nothing divides by
// zero.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double hz) {
    // The 0.45 cap keeps the two correction zones from overlapping and lets a single subtraction
    // wrap the phase below.
    const double dt = std::clamp(hz / kSampleRate, 0.0, 0.45);
    double value = 0.0;
    switch (_wave) {
        case Wave::Sine:
            value = std::sin(2.0 * M_PI * _phase);
            break;
        case Wave::Saw:
            value = 2.0 * _phase - 1.0 - polyBlep(_phase, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            // The falling edge sits half a cycle after the rising one, hence the shifted phase and
            // opposite sign.
            value = (_phase < 0.5 ? 1.0 : -1.0) + polyBlep(_phase, dt) - polyBlep(std::fmod(_phase + 0.5, 1.0), dt);
            if (_wave == Wave::Triangle) {
                // A leaky integral of the band-limited square is a band-limited triangle.
                _triangle = dt * 4.0 * value + (1.0 - dt * 0.05) * _triangle;
                value = _triangle;
            }
            break;
        }
    }
    _phase += dt;
    if (_phase >= 1.0) {
        _phase -= 1.0;
    }
    return value;
}

SvFilter::Out SvFilter::process(double input, double cutoffHz, double resonance) {
    // The tangent below blows up at half the sample rate, so the cutoff stops short of it.
    const double cutoff = std::clamp(cutoffHz, 20.0, kSampleRate * 0.45);
    const double g = std::tan(M_PI * cutoff / kSampleRate);
    const double k = 1.0 / std::max(resonance, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _ic2;
    const double v1 = a1 * _ic1 + a2 * v3;
    const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
    // Both states update only after v1 and v2 are computed from the old values.
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return {v2, v1, input - k * v1 - v2};
}

double adsr(double t, double gate, double attack, double decay, double sustain, double release) {
    if (t < 0.0) {
        return 0.0;
    }
    auto held = [&](double time) {
        if (time < attack) {
            return time / attack;
        }
        if (time < attack + decay) {
            return 1.0 - (1.0 - sustain) * (time - attack) / decay;
        }
        return sustain;
    };
    if (t < gate) {
        return held(t);
    }
    // Release starts from the level actually reached, so a note let go during its attack doesn't
    // jump: attack 0.1 and gate 0.05 release from 0.5.
    const double fromLevel = held(gate);
    const double r = t - gate;
    return r >= release ? 0.0 : fromLevel * (1.0 - r / release);
}

double pluck(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / tau);
}

void fadeEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds) {
    const size_t frames = pcm.frames();
    const auto channels = static_cast<size_t>(pcm.channels);
    const auto fadeIn = static_cast<size_t>(fadeInSeconds * kSampleRate);
    const auto fadeOut = static_cast<size_t>(fadeOutSeconds * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double gain = 1.0;
        if (i < fadeIn) {
            gain = static_cast<double>(i) / static_cast<double>(fadeIn);
        }
        if (frames - 1 - i < fadeOut) {
            // Where the fades overlap in a short sound, the smaller gain wins. The last frame
            // always gets 0.
            gain = std::min(gain, static_cast<double>(frames - 1 - i) / static_cast<double>(fadeOut));
        }
        for (size_t c = 0; c < channels; ++c) {
            pcm.samples[i * channels + c] *= static_cast<float>(gain);
        }
    }
}

void blockDc(Pcm& pcm) {
    const auto channels = static_cast<size_t>(pcm.channels);
    for (size_t c = 0; c < channels; ++c) {
        double previousIn = 0.0;
        double previousOut = 0.0;
        for (size_t i = c; i < pcm.samples.size(); i += channels) {
            const double in = pcm.samples[i];
            // A constant input adds no difference, so its output dies away by 0.996 per frame.
            previousOut = in - previousIn + 0.996 * previousOut;
            previousIn = in;
            pcm.samples[i] = static_cast<float>(previousOut);
        }
    }
}

void normalise(Pcm& pcm, double peak) {
    float largest = 0.0f;
    for (float s : pcm.samples) {
        largest = std::max(largest, std::fabs(s));
    }
    // Silence has no peak to scale from and is left as it is.
    if (largest <= 0.0f) {
        return;
    }
    const auto gain = static_cast<float>(peak / largest);
    for (float& s : pcm.samples) {
        s *= gain;
    }
}

}  // namespace assetbake
