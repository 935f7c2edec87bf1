#pragma once
#include <cstddef>
#include <vector>

#include "Synth.h"

namespace assetbake {

// A stereo bus exactly one loop long. Everything added wraps around the end, so the finished loop is
// periodic: its last sample leads into its first with no jump.
class LoopMix {
public:
    explicit LoopMix(double seconds);

    size_t frames() const { return _left.size(); }
    // Adds a mono voice starting at `start` seconds; pan -1 (left) .. 1 (right), equal power.
    void add(double start, const std::vector<float>& voice, double pan, double gain);
    // Ping-pong feedback echo. It runs over the loop twice so the echoes of the last notes continue
    // at the start as they would in an endless play.
    void echo(double delaySeconds, double feedback, double wet);
    // Multiplies by a gain that dips after each of the given times (a pump keyed by the kick).
    void duck(const std::vector<double>& times, double depth, double recoverSeconds);
    void mixInto(LoopMix& target, double gain) const;
    // Soft saturation and normalisation into an interleaved stereo Pcm.
    Pcm finish(double peak) const;

private:
    size_t wrap(long long frame) const;

    std::vector<float> _left;
    std::vector<float> _right;
};

}  // namespace assetbake
