#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Rng.h"

namespace assetbake {

inline constexpr int kSampleRate = 44100;

// Float samples in -1..1, interleaved when stereo.
struct Pcm {
    int channels = 1;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

double midiToHz(double note);

// Band-limited oscillator (PolyBLEP edges) that keeps its own phase, so frequency may change per sample.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };
    explicit Oscillator(Wave wave, double phase = 0.0)
        : _wave(wave), _phase(phase), _triangle(phase < 0.5 ? -1.0 + 4.0 * phase : 3.0 - 4.0 * phase) {}
    double next(double hz);

private:
    Wave _wave;
    double _phase;
    double _triangle;  // the integrator starts where a centred triangle of this phase would be
};

class WhiteNoise {
public:
    explicit WhiteNoise(std::uint64_t seed) : _rng(seed) {}
    double next() { return _rng.signedUnit(); }

private:
    Rng _rng;
};

// Resonant state-variable filter (trapezoidal integration); cutoff may change per sample.
class SvFilter {
public:
    struct Out {
        double low, band, high;
    };
    Out process(double input, double cutoffHz, double resonance);
    double lowpass(double input, double cutoffHz, double resonance = 0.7) {
        return process(input, cutoffHz, resonance).low;
    }
    double bandpass(double input, double cutoffHz, double resonance = 0.7) {
        return process(input, cutoffHz, resonance).band;
    }
    double highpass(double input, double cutoffHz, double resonance = 0.7) {
        return process(input, cutoffHz, resonance).high;
    }

private:
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

// Attack-decay-sustain-release level at `t` seconds into a note held for `gate` seconds.
double adsr(double t, double gate, double attack, double decay, double sustain, double release);
// Level of a plucked note: a short linear attack, then an exponential decay with time constant `tau`.
double pluck(double t, double attack, double tau);

// Short linear ramps at both ends so a sound never starts or stops on a jump.
void fadeEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);
// Removes any offset from zero with a gentle one-pole high-pass (about 30 Hz).
void blockDc(Pcm& pcm);
// Scales so the largest magnitude is `peak`.
void normalise(Pcm& pcm, double peak);

}  // namespace assetbake
