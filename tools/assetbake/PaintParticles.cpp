// Particle textures. The game tints most of them, so they are kept light (near white) and soft.
#include <cmath>
#include <initializer_list>

#include "Draw.h"
#include "Painters.h"
#include "Symbols.h"

namespace assetbake {

namespace {

// The offset runs from 0 at the centre of the blob to 1 at its rim.
struct ColourStop {
    double offset;
    Rgba colour;
};

// A round particle whose colour fades outwards through `stops`.
void paintRadialBlob(Canvas& canvas, std::initializer_list<ColourStop> stops) {
    const double c = canvas.width() / 2.0;
    cairo_t* cr = canvas.cr();
    // The circle and the gradient share the radius c, so a list that ends in a transparent stop at
    // 1.0 leaves no hard edge.
    circlePath(cr, c, c, c);
    cairo_pattern_t* blob = cairo_pattern_create_radial(c, c, 0, c, c, c);
    for (const ColourStop& stop : stops) addStop(blob, stop.offset, stop.colour);
    cairo_set_source(cr, blob);
    cairo_fill(cr);
    cairo_pattern_destroy(blob);
}

}  // namespace

void paintExhaustParticle(Canvas& canvas) {
    paintRadialBlob(canvas, {{0.0, rgb(0xffffff, 1.0)},
                             {0.3, rgb(0xffffff, 0.7)},
                             {0.7, rgb(0xffffff, 0.15)},
                             {1.0, rgb(0xffffff, 0.0)}});
}

// A hit spark: a solid hot core with four sharp rays, so that even a small, short-lived particle
// reads as a spark over the plane and over space. Near white, since every spark gets its own tint.
void paintFireParticle(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    cairo_t* cr = canvas.cr();
    glow(cr, c, c, c, rgb(0xffe0a0, 0.8));
    starPath(cr, c, c, 4, c * 0.98, c * 0.2, M_PI / 4);
    fillRadial(cr, c, c, c, rgb(0xffffff), rgb(0xfff0c0, 0.6));
    circlePath(cr, c, c, c * 0.42);
    fillColour(cr, rgb(0xffffff));
}

void paintHeartParticle(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    withGlow(canvas, rgb(0xffffff, 0.7), 3, [&](cairo_t* cr) {
        heartPath(cr, c, c + 1, canvas.width() * 0.74);
        fillRadial(cr, c - 3, c - 3, c, rgb(0xffffff), rgb(0xffd6e0));
    });
}

void paintSnowflake(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    cairo_t* cr = canvas.cr();
    glow(cr, c, c, c, rgb(0xc8f4ff, 0.85));
    setSource(cr, rgb(0xffffff, 0.95));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All arms and branches go into one path with a single stroke after the loop, so the
    // translucent lines do not add up where they cross at the centre.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const double dx = std::cos(a);
        const double dy = std::sin(a);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + dx * c * 0.8, c + dy * c * 0.8);
        // Branches leave each arm at 0.5 c, 45 degrees to either side. For c = 16 the arm is 12.8
        // px long, the fork is 8 px out and a branch measures 3.52 px.
        const double bx = c + dx * c * 0.5;
        const double by = c + dy * c * 0.5;
        for (int side : {-1, 1}) {
            const double b = a + side * M_PI / 4;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * c * 0.22, by + std::sin(b) * c * 0.22);
        }
    }
    cairo_stroke(cr);
    // A small bright core goes over the crossing of the arms.
    glow(cr, c, c, c * 0.35, rgb(0xffffff, 1.0));
}

void paintStarParticle(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    cairo_t* cr = canvas.cr();
    glow(cr, c, c, c * 0.8, rgb(0xffffff, 0.7));
    // The inner radius is a seventh of the outer one, which gives four thin spikes. They lie over
    // the wide glow and under the small bright core.
    starPath(cr, c, c, 4, c * 0.98, c * 0.14, 0);
    fillRadial(cr, c, c, c, rgb(0xffffff), rgb(0xffffff, 0.1));
    glow(cr, c, c, c * 0.3, rgb(0xffffff, 1.0));
}

}  // namespace assetbake
