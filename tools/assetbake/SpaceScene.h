#pragma once
#include <cstdint>

#include "Canvas.h"
#include "Draw.h"

namespace assetbake {

// Deep-space backdrop: a dark gradient, fractal nebula clouds and a star field.
struct BackdropStyle {
    Rgba top, bottom;
    Rgba nebulaA, nebulaB;
    double nebulaStrength;
    int stars;
    std::uint32_t seed;
};
void drawBackdrop(Canvas& canvas, const BackdropStyle& style);
// Scattered stars of varying size and colour, some with a cross flare.
void drawStars(Canvas& canvas, int count, std::uint64_t seed, double brightness);
// Per-pixel cloud layer: colour A to B by a second noise, alpha from a thresholded fractal noise
// times `mask(x, y)` (0..1).
void drawCloud(Canvas& canvas, Rgba a, Rgba b, double strength, double scale, std::uint32_t seed,
               double (*mask)(double x, double y, double w, double h));

}  // namespace assetbake
