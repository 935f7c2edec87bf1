/*
 * Synthesises single notes and drum hits as mono float samples. Each instrument sets up its
 * oscillators, noise and filters, then passes voice a lambda that computes one sample from the
 * time t. Those sources are captured by reference and keep their state between samples, so they
 * must be created anew for each note. Pitched notes add a tail after the gate that is slightly
 * longer than the release given to adsr, while the drums fade linearly to zero over their fixed
 * length.
 */
#include "Instruments.h"

#include <cmath>
#include <functional>

#include "Synth.h"

namespace assetbake {

namespace {

// Calls sample once per output sample, in rising time order, which the stateful oscillators and
// filters depend on. The length is rounded down and must not be negative; zero gives an empty
// vector without a call.
std::vector<float> voice(double seconds, const std::function<double(double t)>& sample) {
    std::vector<float> out(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    }
    return out;
}

// Frequency ratio for a pitch offset: 1200 cents is an octave, a factor of 2, and 7 cents is about
// 1.004.
double cents(double amount) { return std::pow(2.0, amount / 1200.0); }

}  // namespace

std::vector<float> kickDrum(double weight) {
    Oscillator body(Oscillator::Wave::Sine);
    return voice(0.42, [&](double t) {
        // The pitch drops from 158 Hz to about 55 Hz after 0.1 s and settles towards 48 Hz.
        const double hz = 48.0 + 110.0 * std::exp(-t * 28.0);
        const double click = pluck(t, 0.0006, 0.0025) * 0.4;
        return weight * (body.next(hz) * pluck(t, 0.001, 0.13) + click) * (1.0 - t / 0.42);
    });
}

std::vector<float> snareDrum(unsigned seed) {
    WhiteNoise noise(seed);
    SvFilter band;
    Oscillator tone(Oscillator::Wave::Triangle);
    return voice(0.28, [&](double t) {
        const double rattle = band.bandpass(noise.next(), 2400.0, 0.6) * pluck(t, 0.001, 0.07);
        // The drum body starts 30 % sharp, at 247 Hz, and falls quickly to 190 Hz.
        const double body = tone.next(190.0 * (1.0 + 0.3 * std::exp(-t * 40.0))) * pluck(t, 0.001, 0.04);
        return (rattle * 1.4 + body * 0.6) * (1.0 - t / 0.28);
    });
}

std::vector<float> hiHat(double seconds, unsigned seed) {
    WhiteNoise noise(seed);
    SvFilter high;
    return voice(seconds, [&](double t) {
        // Decay and fade both scale with the length, so a short hat is a faster version of a long
        // one.
        return high.highpass(noise.next(), 7500.0, 0.8) * pluck(t, 0.0008, seconds * 0.3) * (1.0 - t / seconds);
    });
}

std::vector<float> bassNote(double midi, double gate) {
    Oscillator saw(Oscillator::Wave::Saw);
    Oscillator sub(Oscillator::Wave::Sine);
    SvFilter filter;
    const double hz = midiToHz(midi);
    return voice(gate + 0.06, [&](double t) {
        // The filter opens at 1580 Hz and closes towards 180 Hz, which gives the note its bite.
        const double cutoff = 180.0 + 1400.0 * std::exp(-t * 18.0);
        const double level = adsr(t, gate, 0.003, 0.08, 0.75, 0.05);
        return (filter.lowpass(saw.next(hz), cutoff, 1.3) * 0.8 + sub.next(hz) * 0.5) * level;
    });
}

std::vector<float> pluckNote(double midi, double gate, double brightness) {
    Oscillator square(Oscillator::Wave::Square);
    Oscillator saw(Oscillator::Wave::Saw);
    SvFilter filter;
    const double hz = midiToHz(midi);
    return voice(gate + 0.25, [&](double t) {
        // brightness scales only the opening sweep: 1 starts at 4900 Hz, and any value ends near
        // 400 Hz.
        const double cutoff = 400.0 + brightness * 4500.0 * std::exp(-t * 14.0);
        const double level = pluck(t, 0.002, 0.11) * adsr(t, gate, 0.001, 0.01, 1.0, 0.24);
        return filter.lowpass(square.next(hz) * 0.6 + saw.next(hz * cents(7)) * 0.4, cutoff, 1.1) * level;
    });
}

std::vector<float> padNote(double midi, double gate, double detuneCents) {
    // Start phases a third of a cycle apart keep the three saws from peaking together at the
    // onset.
    Oscillator a(Oscillator::Wave::Saw, 0.0);
    Oscillator b(Oscillator::Wave::Saw, 0.33);
    Oscillator c(Oscillator::Wave::Saw, 0.66);
    SvFilter filter;
    const double hz = midiToHz(midi);
    return voice(gate + 0.9, [&](double t) {
        const double mixSaws = a.next(hz * cents(-detuneCents)) + b.next(hz) + c.next(hz * cents(detuneCents));
        // The cutoff swings between 400 and 1400 Hz once every 4 seconds.
        const double cutoff = 900.0 + 500.0 * std::sin(2 * M_PI * 0.25 * t);
        return filter.lowpass(mixSaws / 3.0, cutoff, 0.8) * adsr(t, gate, 0.45, 0.4, 0.8, 0.85);
    });
}

std::vector<float> leadNote(double midi, double gate) {
    Oscillator square(Oscillator::Wave::Square);
    Oscillator saw(Oscillator::Wave::Saw);
    SvFilter filter;
    const double hz = midiToHz(midi);
    return voice(gate + 0.15, [&](double t) {
        // The vibrato reaches its full depth of 0.6 %, about 10 cents, after 0.4 s.
        const double vibrato = 1.0 + 0.006 * std::sin(2 * M_PI * 5.8 * t) * std::min(t * 2.5, 1.0);
        const double level = adsr(t, gate, 0.01, 0.15, 0.7, 0.14);
        const double tone = square.next(hz * vibrato) * 0.5 + saw.next(hz * vibrato * cents(5)) * 0.5;
        return filter.lowpass(tone, 2600.0 + 1500.0 * std::exp(-t * 6.0), 1.0) * level;
    });
}

std::vector<float> bellNote(double midi, double gate) {
    Oscillator carrier(Oscillator::Wave::Sine);
    Oscillator modulator(Oscillator::Wave::Sine);
    const double hz = midiToHz(midi);
    return voice(gate + 1.2, [&](double t) {
        const double index = 1.8 * std::exp(-t * 5.0);
        const double m = modulator.next(hz * 3.5);
        // The modulator bends the carrier's frequency by up to 36 % at first, and by less as index
        // decays, so the metallic overtones fade before the note does.
        return carrier.next(hz * (1.0 + index * 0.2 * m)) * pluck(t, 0.004, 0.45) * adsr(t, gate, 0.001, 0.01, 1.0, 1.15);
    });
}

std::vector<float> subNote(double midi, double gate) {
    Oscillator sine(Oscillator::Wave::Sine);
    Oscillator warm(Oscillator::Wave::Triangle);
    const double hz = midiToHz(midi);
    return voice(gate + 0.5, [&](double t) {
        return (sine.next(hz) * 0.8 + warm.next(hz * 2.0) * 0.15) * adsr(t, gate, 0.08, 0.3, 0.85, 0.45);
    });
}

}  // namespace assetbake
