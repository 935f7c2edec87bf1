/*
 * Paints a space backdrop in layers: gradient, dim stars, two nebula clouds, bright stars, then a
 * darkening towards the edges. drawBackdrop sets the order, and each step composites over what is
 * already on the canvas. Clouds are computed pixel by pixel on a separate surface, while stars go
 * straight to the canvas as cairo paths. The random choices stem from the seed in the style, so
 * the same style and canvas size repeat the same layout.
 */
#include "SpaceScene.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Rng.h"

namespace assetbake {

namespace {

// A diagonal band across the screen where the nebula gathers.
double diagonalBand(double x, double y, double w, double h) {
    // u runs from 0 at the top left to 1.4 at the bottom right. The mask is 1 close to u = 0.75
    // and bottoms out at 0.25 in those two corners, so the cloud thins there without vanishing.
    const double u = (x / w) * 0.7 + (y / h) * 0.7;
    const double d = std::fabs(u - 0.75);
    return std::clamp(1.1 - d * 1.8, 0.25, 1.0);
}

}  // namespace

void drawCloud(Canvas& canvas, Rgba a, Rgba b, double strength, double scale, std::uint32_t seed,
               double (*mask)(double x, double y, double w, double h)) {
    Canvas layer(canvas.width(), canvas.height());
    cairo_surface_flush(layer.surface());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(layer.surface()));
    const int stride = cairo_image_surface_get_stride(layer.surface()) / 4;
    const double w = canvas.width();
    const double h = canvas.height();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double density = fractalNoise(x / scale, y / scale, seed, 5);
            const double hue = fractalNoise(x / (scale * 1.7) + 40, y / (scale * 1.7), seed + 7, 3);
            // Noise up to 0.42 is clear sky. Squaring softens the rim: density 0.62 gives 0.5,
            // then 0.25 before strength and mask.
            double alpha = std::clamp((density - 0.42) / 0.4, 0.0, 1.0);
            alpha = alpha * alpha * strength * mask(x, y, w, h);
            const Rgba c = mix(a, b, std::clamp((hue - 0.3) / 0.4, 0.0, 1.0));
            const double pa = std::clamp(alpha * c.a, 0.0, 1.0);
            // ARGB32 surfaces hold premultiplied colour, so each channel is scaled by pa: full red
            // at pa 0.5 is stored as 128.
            auto channel = [&](double v) { return static_cast<std::uint32_t>(std::lround(v * pa * 255.0)); };
            data[y * stride + x] = (static_cast<std::uint32_t>(std::lround(pa * 255.0)) << 24) | (channel(c.r) << 16) |
                                   (channel(c.g) << 8) | channel(c.b);
        }
    }
    // The pixels were written directly, so cairo must be told before the surface serves as a
    // source.
    cairo_surface_mark_dirty(layer.surface());
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint(canvas.cr());
}

void drawStars(Canvas& canvas, int count, std::uint64_t seed, double brightness) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each star takes five draws in a fixed order, whatever its size; adding one shifts the
        // numbers of all later stars.
        const double x = rng.range(0, canvas.width());
        const double y = rng.range(0, canvas.height());
        // Cubing favours small stars: about 30% pass 0.35 and get a glow, about 5% pass 0.85 and
        // get a flare.
        const double size = std::pow(rng.unit(), 3.0);
        const double tint = rng.unit();
        const Rgba colour = tint < 0.2 ? rgb(0xffd8b0) : tint < 0.45 ? rgb(0xb8d4ff) : rgb(0xffffff);
        const double alpha = brightness * (0.35 + 0.65 * rng.unit());
        if (size > 0.35) {
            glow(cr, x, y, 4 + 10 * size, withAlpha(colour, alpha * 0.6));
        }
        circlePath(cr, x, y, 0.5 + 1.6 * size);
        fillColour(cr, withAlpha(colour, alpha));
        if (size > 0.85) {
            const double flare = 6 + 14 * size;
            cairo_move_to(cr, x - flare, y);
            cairo_line_to(cr, x + flare, y);
            cairo_move_to(cr, x, y - flare);
            cairo_line_to(cr, x, y + flare);
            strokeColour(cr, withAlpha(colour, alpha * 0.45), 0.8);
        }
    }
}

void drawBackdrop(Canvas& canvas, const BackdropStyle& style) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fillVertical(cr, 0, canvas.height(), style.top, style.bottom);
    drawStars(canvas, style.stars / 2, style.seed + 1, 0.6);
    drawCloud(canvas, style.nebulaA, style.nebulaB, style.nebulaStrength, 260.0, style.seed, diagonalBand);
    drawCloud(canvas, lighter(style.nebulaB, 0.3), style.nebulaA, style.nebulaStrength * 0.5, 110.0, style.seed + 31,
              diagonalBand);
    drawStars(canvas, style.stars / 2, style.seed + 2, 1.0);
    // A gentle vignette keeps the edges dark under the HUD.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(canvas.width() / 2.0, canvas.height() / 2.0,
                                                            canvas.height() * 0.3, canvas.width() / 2.0,
                                                            canvas.height() / 2.0, canvas.height() * 0.75);
    addStop(vignette, 0, rgb(0, 0.0));
    addStop(vignette, 1, rgb(0, 0.45));
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

}  // namespace assetbake
