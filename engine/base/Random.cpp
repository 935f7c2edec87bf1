/*
 * Produces a repeatable number stream from four state words, which a single seed fills. The other
 * draws are all built on nextU64, so the order and number of calls decide what each caller gets.
 */
#include "engine/base/Random.h"

#include <utility>

namespace engine {
namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63, because shifting a 64-bit value by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::setSeed(std::uint64_t seed) {
    // splitMix64 advances the local seed on each call, so the words differ and cannot all be zero,
    // a state the generator would never leave.
    for (auto& word : _state) word = splitMix64(seed);
}

std::uint64_t Random::nextU64() {
    const std::uint64_t result = rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = rotl(_state[3], 45);
    return result;
}

int Random::nextInt(int low, int high) {
    if (low > high) std::swap(low, high);
    // Widened first, since the full int range has 2^32 values. For 1 to 6 the span is 6 and the
    // four highest draws are rejected; a draw of 8 gives 1 + 2 = 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Reject the top sliver of the 64-bit range that would bias the modulo.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw = nextU64();
    while (draw >= limit) draw = nextU64();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(draw % span));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below 1.
double Random::nextDouble() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

float Random::nextMinus1To1() { return static_cast<float>(nextDouble() * 2.0 - 1.0); }

Random& globalRandom() {
    static Random generator;
    return generator;
}

void setRandomSeed(std::uint64_t seed) { globalRandom().setSeed(seed); }

int randomInt(int low, int high) { return globalRandom().nextInt(low, high); }

}  // namespace engine
