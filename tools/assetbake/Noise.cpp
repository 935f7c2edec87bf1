/*
 * Produces repeatable noise by hashing integer grid points to values, blending between the four
 * around a point, and summing finer and weaker layers. Nothing is stored, so equal arguments give
 * equal results.
 */
#include "Noise.h"

#include <cmath>

namespace assetbake {

namespace {

double lattice(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic lets negative coordinates and overflow wrap in a defined way. The low 24
    // bits are then scaled to 0..1, both ends included.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// The slope is zero at 0 and 1, which hides creases along the grid lines.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Smooth value noise on a hashed lattice.
double valueNoise(double x, double y, std::uint32_t seed) {
    // floor, unlike a cast, also works below zero: x = -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
    const double bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double amplitude = 0.5;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 101u);
        total += amplitude;
        // The uneven scale and shift keep the grids of successive octaves from lining up.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 9.7;
        amplitude *= 0.5;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the result in 0..1; `octaves`
    // must be at least 1.
    return sum / total;
}

}  // namespace assetbake
