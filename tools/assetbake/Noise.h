#pragma once
#include <cstdint>

namespace assetbake {

// Smooth value noise on a hashed lattice, and its fractal sum; both in 0..1 and seedable.
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace assetbake
