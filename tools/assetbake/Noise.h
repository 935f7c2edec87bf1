#pragma once
#include <cstdint>

namespace assetbake {

// Fractal sum of smooth value noise on a hashed lattice: in 0..1, seedable.
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace assetbake
