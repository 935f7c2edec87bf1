/*
 * Computes short mono effects sample by sample from oscillators, noise and filters. Nearly every
 * effect passes a formula of time to render, which calls it in time order and then finishes the
 * buffer. The oscillators, filters and noise sources are declared outside the formula and captured
 * by reference, because each carries state from one sample to the next. They are new on each call
 * and the noise seeds are fixed, so one effect never disturbs another.
 */
#include <cmath>
#include <functional>

#include "Sounds.h"

namespace assetbake {

namespace {

// Renders `seconds` of mono sound from a per-sample function of time, with click-free edges.
Pcm render(double seconds, double peak, const std::function<double(double t)>& sample) {
    Pcm pcm;
    pcm.channels = 1;
    // The fraction is cut off: 0.075 s is 3307.5 samples and gives 3307.
    const auto frames = static_cast<size_t>(seconds * kSampleRate);
    pcm.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        pcm.samples[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    }
    // The order matters. Removing the offset changes the largest magnitude, so the level is set
    // afterwards, and the fades come last so that nothing lifts the ends again. A peak of 0.85
    // ends up as 0.85 * 0.6 = 0.51.
    blockDc(pcm);
    normalise(pcm, peak * kEffectsMaster);
    fadeEdges(pcm, 0.002, 0.01);
    return pcm;
}

// Exponential glide from f0 to f1 over `duration`, then holding f1.
double glide(double t, double f0, double f1, double duration) {
    // Equal times give equal frequency ratios, so the midpoint is the geometric mean: 240 to 55 Hz
    // over 0.3 s passes about 115 Hz at 0.15 s. Both frequencies must be above zero, and so must
    // the duration.
    const double u = std::min(t / duration, 1.0);
    return f0 * std::pow(f1 / f0, u);
}

// An explosion: low-passed noise whose cutoff falls, a sub-bass drop and a few crackles.
Pcm explosion(double seconds, double boomHz, std::uint64_t seed, double brightness) {
    WhiteNoise noise(seed);
    // A second seed keeps the crackles from following the noise that feeds the roar.
    WhiteNoise crackle(seed + 7);
    SvFilter body;
    SvFilter rumble;
    Oscillator sub(Oscillator::Wave::Sine);
    // The running value brown lives inside the lambda, which has to be mutable for it to survive
    // from one sample to the next.
    return render(seconds, 0.92, [&, brown = 0.0](double t) mutable {
        // A leaky sum keeps 98.5% of its last value, which favours low frequencies. The roar below
        // takes another value from the same noise, so adding or reordering next() calls changes
        // the sound even with the same seed.
        brown = 0.985 * brown + 0.12 * noise.next();
        // At brightness 1 the cutoff starts at 4000 Hz, is near 389 Hz after one second and
        // settles towards 200 Hz.
        const double cutoff = 200.0 + brightness * 3800.0 * std::exp(-t * 3.0);
        const double roar = body.lowpass(noise.next() * 0.6 + brown, cutoff, 0.9) * pluck(t, 0.004, seconds * 0.3);
        const double low = rumble.lowpass(brown, 160.0, 1.2) * pluck(t, 0.01, seconds * 0.45) * 1.4;
        const double boom = sub.next(glide(t, boomHz, boomHz * 0.4, seconds * 0.5)) * pluck(t, 0.003, 0.25);
        const double c = crackle.next();
        // Only noise values beyond 0.995 in magnitude get through, which leaves scattered spikes
        // instead of a steady hiss.
        const double crack = (std::fabs(c) > 0.995 ? c * 3.0 : 0.0) * std::exp(-t * 2.5);
        // tanh keeps the sum of the four layers within -1..1 by bending loud passages smoothly
        // rather than clipping them.
        return std::tanh(1.6 * (roar + low + boom * 0.9 + crack * 0.3));
    });
}

}  // namespace

Pcm synthHeavyShot() {
    Oscillator square(Oscillator::Wave::Square);
    WhiteNoise noise(11);
    SvFilter tone;
    SvFilter hiss;
    return render(0.38, 0.85, [&](double t) {
        const double f = glide(t, 240.0, 55.0, 0.3);
        // The cutoff falls from 1050 Hz towards 150 Hz, so the tone darkens while its pitch drops.
        const double body = tone.lowpass(square.next(f), 900.0 * std::exp(-t * 6.0) + 150.0, 1.1);
        const double air = hiss.bandpass(noise.next(), 1800.0, 0.8) * std::exp(-t * 25.0);
        return (body * 0.9 + air * 0.8) * pluck(t, 0.003, 0.11);
    });
}

Pcm synthPewShot() {
    Oscillator saw(Oscillator::Wave::Saw);
    SvFilter filter;
    return render(0.22, 0.75, [&](double t) {
        const double f = glide(t, 1500.0, 280.0, 0.18);
        // The cutoff stays at three times the pitch, from 4500 down to 840 Hz, so the tone keeps a
        // similar colour all through the glide.
        return filter.lowpass(saw.next(f), f * 3.0, 1.4) * pluck(t, 0.002, 0.06);
    });
}

Pcm synthZapShot() {
    Oscillator tri(Oscillator::Wave::Triangle);
    return render(0.25, 0.75, [&](double t) {
        // The sine factor swings the pitch 6% either way, 38 times a second, on top of the glide.
        const double f = glide(t, 950.0, 190.0, 0.22) * (1.0 + 0.06 * std::sin(2 * M_PI * 38.0 * t));
        return tri.next(f) * pluck(t, 0.002, 0.07);
    });
}

Pcm synthWhooshShot() {
    WhiteNoise noise(23);
    SvFilter band;
    Oscillator thump(Oscillator::Wave::Sine);
    return render(0.3, 0.8, [&](double t) {
        const double air = band.bandpass(noise.next(), glide(t, 3000.0, 500.0, 0.28), 2.0) * pluck(t, 0.01, 0.09);
        const double low = thump.next(glide(t, 140.0, 60.0, 0.12)) * pluck(t, 0.002, 0.05);
        return air * 1.2 + low * 0.8;
    });
}

Pcm synthChargeShot() {
    Oscillator square(Oscillator::Wave::Square);
    SvFilter filter;
    return render(0.2, 0.7, [&](double t) {
        const double f = glide(t, 520.0, 1350.0, 0.12);
        return filter.lowpass(square.next(f), 4000.0, 0.9) * pluck(t, 0.004, 0.06);
    });
}

Pcm synthMetalShot() {
    Oscillator carrier(Oscillator::Wave::Sine);
    Oscillator modulator(Oscillator::Wave::Sine);
    return render(0.3, 0.75, [&](double t) {
        // Frequency modulation whose depth fades: the carrier swings by up to 900 Hz around 600 Hz
        // at the start and by about 222 Hz after 0.1 s, so a clangorous attack settles into a
        // plainer tone.
        const double index = 6.0 * std::exp(-t * 14.0);
        const double m = modulator.next(1330.0);
        return carrier.next(600.0 * (1.0 + index * 0.25 * m)) * pluck(t, 0.002, 0.08);
    });
}

Pcm synthAimedShot() {
    Oscillator square(Oscillator::Wave::Square);
    SvFilter filter;
    return render(0.16, 0.6, [&](double t) {
        const double f = glide(t, 880.0, 300.0, 0.14);
        return filter.lowpass(square.next(f), 2600.0, 0.8) * pluck(t, 0.002, 0.045);
    });
}

Pcm synthBleepShot() {
    Oscillator tone(Oscillator::Wave::Sine);
    Oscillator ring(Oscillator::Wave::Square);
    SvFilter filter;
    return render(0.2, 0.65, [&](double t) {
        const double f = glide(t, 1250.0, 700.0, 0.15);
        // Multiplying by the 170 Hz square replaces the pitch with sums and differences: 1250 Hz
        // gives 1080 and 1420 Hz as its strongest pair.
        return filter.lowpass(tone.next(f) * ring.next(170.0), 5000.0, 0.7) * pluck(t, 0.002, 0.05);
    });
}

Pcm synthPlayerShot() {
    Oscillator tri(Oscillator::Wave::Triangle);
    WhiteNoise noise(5);
    SvFilter air;
    return render(0.075, 0.45, [&](double t) {
        const double f = glide(t, 1900.0, 800.0, 0.06);
        const double tick = air.highpass(noise.next(), 4000.0, 0.7) * std::exp(-t * 120.0);
        return (tri.next(f) + tick * 0.5) * pluck(t, 0.001, 0.02);
    });
}

Pcm synthRedShot() {
    Oscillator saw(Oscillator::Wave::Saw);
    SvFilter filter;
    return render(0.12, 0.6, [&](double t) {
        const double f = glide(t, 720.0, 240.0, 0.1);
        return filter.lowpass(saw.next(f), 2200.0, 1.0) * pluck(t, 0.002, 0.035);
    });
}

Pcm synthClick() {
    Oscillator tone(Oscillator::Wave::Sine);
    WhiteNoise noise(3);
    SvFilter air;
    return render(0.05, 0.7, [&](double t) {
        // The tick is down to about 5% after 10 ms, so it marks only the attack.
        const double tick = air.bandpass(noise.next(), 3500.0, 1.5) * std::exp(-t * 300.0);
        return (tone.next(glide(t, 1600.0, 1100.0, 0.03)) * 0.8 + tick) * pluck(t, 0.0008, 0.012);
    });
}

Pcm synthBossExplosion() { return explosion(2.4, 70.0, 41, 1.0); }

Pcm synthPickUp() {
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    // Each note has its own oscillators, so overlapping notes ring on without sharing a phase. All
    // of them advance on every sample, including before their note begins.
    std::vector<Oscillator> voices(4, Oscillator(Oscillator::Wave::Sine));
    std::vector<Oscillator> partials(4, Oscillator(Oscillator::Wave::Sine));
    return render(0.5, 0.7, [&](double t) {
        double sum = 0.0;
        for (size_t i = 0; i < 4; ++i) {
            // Notes enter 60 ms apart, at 0, 0.06, 0.12 and 0.18 s, each timed by pluck from its
            // own start and doubled by a quieter octave.
            const double start = 0.06 * static_cast<double>(i);
            const double hz = midiToHz(notes[i]);
            const double level = pluck(t - start, 0.003, 0.12);
            sum += (voices[i].next(hz) + 0.3 * partials[i].next(hz * 2.0)) * level;
        }
        return sum;
    });
}

Pcm synthHit() {
    WhiteNoise noise(17);
    SvFilter band;
    Oscillator square(Oscillator::Wave::Square);
    SvFilter tone;
    return render(0.22, 0.7, [&](double t) {
        const double crunch = band.bandpass(noise.next(), glide(t, 2400.0, 700.0, 0.15), 1.2) * pluck(t, 0.001, 0.05);
        const double pop = tone.lowpass(square.next(glide(t, 320.0, 70.0, 0.12)), 1500.0, 0.8) * pluck(t, 0.001, 0.04);
        return std::tanh(2.0 * (crunch * 1.3 + pop * 0.7));
    });
}

Pcm synthGameOver() {
    // A falling minor line over a low drone: G4, E flat 4, C4, then a long G3.
    const double notes[] = {67, 63, 60, 55};
    const double starts[] = {0.0, 0.42, 0.84, 1.26};
    const double lengths[] = {0.38, 0.38, 0.38, 1.1};
    Oscillator lead(Oscillator::Wave::Square);
    Oscillator drone(Oscillator::Wave::Saw);
    SvFilter leadFilter;
    SvFilter droneFilter;
    return render(2.6, 0.8, [&](double t) {
        size_t index = 0;
        // Picks the last note whose start has passed: t = 0.5 gives index 1 and a local time of
        // 0.08. The bound stops the search at the final note, which then lasts to the end.
        while (index + 1 < 4 && t >= starts[index + 1]) {
            ++index;
        }
        const double local = t - starts[index];
        // The vibrato grows from nothing to its full 1.2% over the first third of a second of each
        // note.
        const double vibrato = 1.0 + 0.012 * std::sin(2 * M_PI * 5.5 * t) * std::min(local * 3.0, 1.0);
        const double hz = midiToHz(notes[index]) * vibrato;
        const double level = adsr(local, lengths[index], 0.01, 0.1, 0.7, 0.15);
        const double melody = leadFilter.lowpass(lead.next(hz), 1800.0, 0.8) * level;
        // The drone's gate and release end at 2.55 s, just inside the 2.6 s sound, so the final
        // fade has little left to cut.
        const double low = droneFilter.lowpass(drone.next(midiToHz(36)), 400.0, 0.7) * adsr(t, 2.1, 0.2, 0.3, 0.8, 0.45);
        return melody * 0.8 + low * 0.45;
    });
}

Pcm synthItemAppears() {
    const double scale[] = {88, 91, 93, 96, 100, 103};
    std::vector<Oscillator> voices(6, Oscillator(Oscillator::Wave::Sine));
    return render(0.55, 0.6, [&](double t) {
        double sum = 0.0;
        for (size_t i = 0; i < 6; ++i) {
            const double start = 0.045 * static_cast<double>(i);
            // Each later voice is a tenth quieter, from 1.0 for the first down to 0.5 for the
            // sixth.
            sum += voices[i].next(midiToHz(scale[i])) * pluck(t - start, 0.002, 0.07) *
                   (1.0 - 0.1 * static_cast<double>(i));
        }
        return sum * (1.0 + 0.3 * std::sin(2 * M_PI * 22.0 * t));
    });
}

Pcm synthPlaneExplosion() {
    Pcm boom = explosion(1.6, 110.0, 29, 0.8);
    Oscillator fall(Oscillator::Wave::Saw);
    SvFilter filter;
    for (size_t i = 0; i < boom.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tone = filter.lowpass(fall.next(glide(t, 420.0, 40.0, 1.2)), 1200.0, 1.0) * pluck(t, 0.005, 0.35);
        // The buffer has already been levelled by render, so the falling tone is mixed into
        // finished samples. That shifts the peak, the offset and the edges, which is why the three
        // finishing steps run again below.
        boom.samples[i] = static_cast<float>(std::tanh(boom.samples[i] + tone * 0.35));
    }
    blockDc(boom);
    normalise(boom, 0.92 * kEffectsMaster);
    fadeEdges(boom, 0.002, 0.02);
    return boom;
}

Pcm synthLaser() {
    Oscillator low(Oscillator::Wave::Saw);
    Oscillator fifth(Oscillator::Wave::Saw);
    Oscillator zap(Oscillator::Wave::Square);
    SvFilter filter;
    return render(0.9, 0.7, [&](double t) {
        // The filter opens over 0.25 s from 500 Hz, then wobbles between 2250 and 3750 Hz, 15
        // times a second.
        const double cutoff = 500.0 + 2500.0 * std::min(t / 0.25, 1.0) * (1.0 + 0.3 * std::sin(2 * M_PI * 15.0 * t));
        // 166 Hz lies just above a pure fifth over 110 Hz; the overtones at 330 and 332 Hz beat
        // twice a second.
        const double hum = filter.lowpass(low.next(110.0) + fifth.next(166.0), cutoff, 2.0);
        const double start = zap.next(glide(t, 2400.0, 600.0, 0.1)) * pluck(t, 0.001, 0.03);
        return (hum * 0.6 + start * 0.5) * adsr(t, 0.7, 0.01, 0.1, 0.85, 0.2);
    });
}

Pcm synthBatDie() {
    Oscillator squeak(Oscillator::Wave::Sine);
    WhiteNoise noise(31);
    SvFilter band;
    return render(0.36, 0.7, [&](double t) {
        const double f = glide(t, 2600.0, 850.0, 0.22) * (1.0 + 0.05 * std::sin(2 * M_PI * 45.0 * t));
        const double voice = squeak.next(f) * adsr(t, 0.2, 0.005, 0.05, 0.7, 0.06);
        // The pop starts at 0.2 s, the moment the squeak's gate closes.
        const double pop = band.bandpass(noise.next(), 1200.0, 1.0) * pluck(t - 0.2, 0.001, 0.03);
        return voice + pop * 1.2;
    });
}

}  // namespace assetbake
