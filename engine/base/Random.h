#pragma once
#include <cstdint>

namespace engine {

// Seedable generator with a fixed algorithm so a seed replays identically on every standard library:
// xoshiro256** seeded through SplitMix64. Ranges are drawn by unbiased rejection on the 64-bit output.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint64_t nextU64();
    // Uniform in [low, high], both ends included; low > high are swapped.
    int nextInt(int low, int high);
    // Uniform in [0, 1).
    double nextDouble();
    // Uniform in [-1, 1), for particle variances.
    float nextMinus1To1();

private:
    std::uint64_t _state[4] = {};
};

// The one generator the game draws from; seeded by the host (`--seed`) or by tests.
Random& globalRandom();
void setRandomSeed(std::uint64_t seed);
int randomInt(int low, int high);

}  // namespace engine
