/*
 * Composes the two music loops from note tables and bar patterns. Each loop places instrument
 * voices on separate buses, applies echo and kick-driven ducking to some of them, then sums them
 * into a master and normalises it. Effects work on what a bus already holds, so they have to
 * follow the last note. Noise seeds start from fixed numbers and count upwards, which gives every
 * noise hit its own seed and the same ones on each run.
 */
#include <array>
#include <vector>

#include "Instruments.h"
#include "LoopMix.h"
#include "Sounds.h"

namespace assetbake {

namespace {

struct Chord {
    int root;                  // bass note (MIDI)
    std::array<int, 4> tones;  // voicing for pads and arpeggios
};

// Positions and lengths are in beats, so each loop's kBeat sets the tempo.
struct MelodyNote {
    double beat;  // from the start of the loop
    int midi;
    double beats;
};

// Play music: 120 BPM, 16 bars of A minor (32 s), driving drums, pumping bass, an echoing arpeggio,
// and a lead line over the second half.
Pcm playLoop() {
    constexpr double kBeat = 0.5;
    constexpr int kBars = 16;
    const std::array<Chord, 8> chords = {{
        {33, {57, 60, 64, 69}},  // Am
        {29, {57, 60, 65, 69}},  // F
        {36, {55, 60, 64, 67}},  // C
        {31, {55, 59, 62, 67}},  // G
        {33, {57, 60, 64, 69}},  // Am
        {29, {57, 60, 65, 69}},  // F
        {31, {55, 59, 62, 67}},  // G
        {28, {56, 59, 64, 68}},  // E
    }};
    const std::vector<MelodyNote> melody = {
        {32, 76, 1},   {33, 81, 1},   {34, 79, 0.5}, {34.5, 76, 0.5}, {35, 72, 1},  {36, 74, 1.5}, {37.5, 76, 0.5},
        {38, 72, 1},   {39, 69, 1},   {40, 77, 1},   {41, 81, 1},     {42, 79, 0.5}, {42.5, 77, 0.5}, {43, 76, 1},
        {44, 72, 2},   {46, 69, 1},   {47, 72, 1},   {48, 74, 1},     {49, 79, 1},  {50, 83, 1},   {51, 81, 0.5},
        {51.5, 79, 0.5}, {52, 74, 2}, {54, 71, 1},   {55, 74, 1},     {56, 76, 1},  {57, 80, 1},   {58, 83, 1},
        {59, 80, 1},   {60, 76, 3},
    };
    const double seconds = kBars * 4 * kBeat;
    LoopMix drums(seconds), bass(seconds), arp(seconds), pad(seconds), lead(seconds);
    std::vector<double> kicks;
    unsigned seed = 100;
    for (int bar = 0; bar < kBars; ++bar) {
        // A chord lasts two bars, so eight chords cover the 16 bars exactly; more bars would read
        // past the array.
        const Chord& chord = chords[static_cast<size_t>(bar / 2)];
        const double barStart = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const double at = barStart + beat * kBeat;
            // Kicks fall on beats 0 and 2, and in every fourth bar (3, 7, 11, 15) on all four, the
            // added ones lighter. Their times are kept for the ducking below.
            if (beat % 2 == 0 || bar % 4 == 3) {
                drums.add(at, kickDrum(beat % 2 == 0 ? 1.0 : 0.7), 0.0, 0.9);
                kicks.push_back(at);
            }
            if (beat % 2 == 1) {
                drums.add(at, snareDrum(seed++), 0.05, 0.55);
            }
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = barStart + eighth * kBeat / 2;
            // The last eighth of every second bar rings for 0.22 s instead of 0.05 s.
            const bool open = eighth == 7 && bar % 2 == 1;
            drums.add(at, hiHat(open ? 0.22 : 0.05, seed++), eighth % 2 ? 0.35 : -0.25, eighth % 2 ? 0.28 : 0.16);
            static constexpr int kBassSteps[8] = {0, 0, 12, 0, 0, 12, 0, 12};
            // An added 12 is an octave, so root 33 jumps to 45. The gate of 0.21 s leaves a gap
            // before the next eighth at 0.25 s.
            bass.add(at, bassNote(chord.root + kBassSteps[eighth], kBeat * 0.42), 0.0, 0.55);
        }
        if (bar % 8 == 7) {  // a snare fill into the next phrase
            for (int s = 0; s < 4; ++s) {
                // Four sixteenths across the last beat, rising in gain from 0.22 to 0.46. In bar 7
                // they start at 15.5 s and come 0.125 s apart.
                drums.add(barStart + 3 * kBeat + s * kBeat / 4, snareDrum(seed++), -0.1, 0.22 + 0.08 * s);
            }
        }
        static constexpr int kArpOrder[8] = {0, 1, 2, 3, 2, 1, 3, 2};
        for (int step = 0; step < 16; ++step) {
            const int tone = chord.tones[static_cast<size_t>(kArpOrder[step % 8])] + 12;
            // The first sixteenth of each beat is accented, and the sound opens up as the loop
            // goes on: accents run from 0.85 in bar 0 to 1.30 in bar 15, other steps from 0.35 to
            // 0.80.
            const double brightness = 0.35 + 0.5 * (step % 4 == 0) + 0.03 * bar;
            arp.add(barStart + step * kBeat / 4, pluckNote(tone, kBeat / 4 * 0.6, brightness),
                    step % 2 ? 0.3 : -0.3, 0.2);
        }
        if (bar % 2 == 0) {
            for (size_t t = 0; t < chord.tones.size(); ++t) {
                // Started only in even bars, because one pad note spans the chord's two bars: a
                // gate of 3.7 s out of 4 s. Alternate voices go left and right.
                pad.add(barStart, padNote(chord.tones[t], 8 * kBeat - 0.3, 9.0), t % 2 ? 0.5 : -0.5, 0.16);
            }
        }
    }
    for (const MelodyNote& note : melody) {
        // Beat 32 becomes 16 s, the start of bar 8. Holding notes for 90 percent of their length
        // separates them.
        lead.add(note.beat * kBeat, leadNote(note.midi, note.beats * kBeat * 0.9), 0.1, 0.26);
    }
    // Three sixteenths, 0.375 s, so the repeats fall on the arpeggio's grid. Only these two buses
    // echo; drums and bass stay dry.
    arp.echo(kBeat * 0.75, 0.38, 0.6);
    lead.echo(kBeat * 0.75, 0.3, 0.4);
    bass.duck(kicks, 0.55, 0.09);
    pad.duck(kicks, 0.4, 0.12);
    LoopMix master(seconds);
    drums.mixInto(master, 1.0);
    bass.mixInto(master, 1.0);
    arp.mixInto(master, 1.0);
    pad.mixInto(master, 1.0);
    lead.mixInto(master, 1.0);
    return master.finish(0.89 * kMusicMaster);
}

// Menu music: 90 BPM, 12 bars (32 s) of slow seventh chords, FM bells, a warm sub and a soft pulse.
Pcm menuLoop() {
    constexpr double kBeat = 60.0 / 90.0;
    constexpr int kBars = 12;
    const std::array<Chord, 6> chords = {{
        {41, {53, 57, 60, 64}},  // Fmaj7
        {43, {55, 59, 62, 67}},  // G
        {40, {52, 55, 59, 62}},  // Em7
        {45, {57, 60, 64, 67}},  // Am7
        {38, {53, 57, 60, 62}},  // Dm7
        {40, {52, 56, 59, 64}},  // E
    }};
    // 12 bars of four beats at two thirds of a second make 32 s.
    const double seconds = kBars * 4 * kBeat;
    LoopMix drums(seconds), bells(seconds), pad(seconds), low(seconds);
    std::vector<double> kicks;
    unsigned seed = 500;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<size_t>(bar / 2)];
        const double barStart = bar * 4 * kBeat;
        drums.add(barStart, kickDrum(0.8), 0.0, 0.5);
        drums.add(barStart + 2 * kBeat, kickDrum(0.55), 0.0, 0.4);
        kicks.push_back(barStart);
        kicks.push_back(barStart + 2 * kBeat);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The extra quarter beat puts the hats halfway between the bells, which sit on the
            // eighths.
            drums.add(barStart + eighth * kBeat / 2 + kBeat / 4, hiHat(0.07, seed++), 0.4, eighth % 2 ? 0.09 : 0.06);
        }
        static constexpr int kBellOrder[8] = {0, 2, 1, 3, 2, 0, 3, 1};
        for (int step = 0; step < 8; ++step) {
            // Raised an octave above the pad, with step 3 one octave higher still: in the first
            // chord 64 becomes 88.
            const int tone = chord.tones[static_cast<size_t>(kBellOrder[step])] + 12 + (step == 3 ? 12 : 0);
            bells.add(barStart + step * kBeat / 2, bellNote(tone, kBeat * 0.4), step % 2 ? 0.45 : -0.45, 0.22);
        }
        if (bar % 2 == 0) {
            for (size_t t = 0; t < chord.tones.size(); ++t) {
                pad.add(barStart, padNote(chord.tones[t], 8 * kBeat - 0.4, 12.0), t % 2 ? 0.6 : -0.6, 0.2);
            }
            // Like the pad, one sub note carries both bars of a chord.
            low.add(barStart, subNote(chord.root, 8 * kBeat - 0.5), 0.0, 0.5);
        }
    }
    bells.echo(kBeat * 0.75, 0.45, 0.7);
    // Much shallower than in the play loop, and only the pad dips; the sub keeps its level under
    // the kicks.
    pad.duck(kicks, 0.2, 0.2);
    LoopMix master(seconds);
    drums.mixInto(master, 1.0);
    bells.mixInto(master, 1.0);
    pad.mixInto(master, 1.0);
    low.mixInto(master, 1.0);
    return master.finish(0.85 * kMusicMaster);
}

}  // namespace

Pcm synthPlayMusic() { return playLoop(); }
Pcm synthMenuMusic() { return menuLoop(); }

}  // namespace assetbake
