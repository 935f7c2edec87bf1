// Power-up items: a glossy capsule in the item's colour with a white symbol, and the turning glow
// that the game lays over every item.
#include <cmath>

#include "Draw.h"
#include "Painters.h"
#include "Symbols.h"

namespace assetbake {

namespace {

// Builds the badge from the back to the front: halo, dark disc, coloured body, inner ring, symbol,
// gloss. The symbol callback only adds a path; its colour is passed separately and is white unless
// given.
void itemBadge(Canvas& canvas, Rgba light, Rgba dark, const std::function<void(cairo_t*)>& symbol,
               Rgba symbolColour = {1, 1, 1, 1}) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double r = c - 5;
    haloOnly(canvas, withAlpha(light, 0.9), 5, [&](cairo_t* s) {
        circlePath(s, c, c, r);
        fillColour(s, rgb(0));
    });
    circlePath(cr, c, c, r);
    fillColour(cr, rgb(0x0b0f1e));
    // Two pixels smaller than the dark disc, which stays visible as a rim.
    circlePath(cr, c, c, r - 2);
    // The light centre is moved to the upper left. The far rim is about 1.46 r away from it,
    // within the 1.6 r radius, so the shading runs across the whole body.
    fillRadial(cr, c - r * 0.3, c - r * 0.35, r * 1.6, lighter(light, 0.35), darker(dark, 0.25));
    circlePath(cr, c, c, r - 4.5);
    strokeColour(cr, withAlpha(lighter(light, 0.7), 0.8), 1.5);
    drawSymbol(canvas, symbol, symbolColour);
    // The gloss comes last and so lies over the symbol as well.
    ellipsePath(cr, c - r * 0.28, c - r * 0.5, r * 0.38, r * 0.18);
    fillColour(cr, rgb(0xffffff, 0.45));
}

// A small upward bolt used on the gun items.
void boltPath(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    // Curves do not reach their control points: these bulge to three quarters of w / 2 on each
    // side, so a w of 10 gives a bolt 7.5 px wide.
    cairo_curve_to(cr, cx + w / 2, cy - h / 4, cx + w / 2, cy + h / 3, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w / 2, cy + h / 3, cx - w / 2, cy - h / 4, cx, cy - h / 2);
    cairo_close_path(cr);
}

}  // namespace

void paintItemLaser(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0xb48cff), rgb(0x4a1fb0), [&](cairo_t* cr) {
        // A beam leaving an emitter: the laser.
        roundedRect(cr, c - 5, 10, 10, 34, 5);
        cairo_new_sub_path(cr);
        // The emitter starts at y 40 and the beam ends at y 44, so they join. Only x follows the
        // canvas; the heights are fixed pixels.
        cairo_move_to(cr, c - 15, 52);
        cairo_line_to(cr, c - 9, 40);
        cairo_line_to(cr, c + 9, 40);
        cairo_line_to(cr, c + 15, 52);
        cairo_close_path(cr);
    });
    // Added after the badge is finished, so the light lies on top of the symbol and the gloss.
    glow(canvas.cr(), c, 22, 10, rgb(0xe8fbff, 0.9));
}

void paintItemShield(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0x5fe6ff), rgb(0x0a6a9a), [&](cairo_t* cr) { shieldPath(cr, c, c + 1, 34); });
}

void paintItemRedGun(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0xff6a5a), rgb(0x9a0a1c), [&](cairo_t* cr) {
        // Three bolts fanned out: the red spread gun.
        for (int i = -1; i <= 1; ++i) {
            cairo_save(cr);
            // The bolts turn about a point 12 px below the centre and sit 14 px above it, which
            // fans them out. For i = 1 the bolt's middle lands about 5.7 px right of the pivot and
            // 12.8 px above it.
            cairo_translate(cr, c, c + 12);
            cairo_rotate(cr, i * 0.42);
            boltPath(cr, 0, -14, 10, 22);
            // Restoring undoes the transform but not the path, so the three bolts add up to one
            // symbol.
            cairo_restore(cr);
        }
    }, rgb(0xfff0e0));
}

void paintItemBlueGun(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0x5aa8ff), rgb(0x0c2f9a), [&](cairo_t* cr) {
        // Parallel bolts: the blue straight gun.
        for (int i = -1; i <= 1; ++i) {
            // The middle bolt sits 6 px higher than its neighbours.
            boltPath(cr, c + i * 11, c + (i == 0 ? -3 : 3), 8, 24);
        }
    }, rgb(0xe6f6ff));
}

void paintItemLevel(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0xffe45c), rgb(0xb86a00), [&](cairo_t* cr) {
        chevronPath(cr, c, c - 6, 30, 8);
        chevronPath(cr, c, c + 7, 30, 8);
    });
}

void paintItemHealing(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    itemBadge(canvas, rgb(0x7dff8a), rgb(0x0f8a34), [&](cairo_t* cr) { plusPath(cr, c, c, 32, 11); });
}

void paintItemGlow(Canvas& canvas) {
    // Drawn over the item and turning: light only around the rim, clear in the middle.
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // Inside a radius of 24 the first stop applies, which is fully transparent, so the item shows
    // through.
    cairo_pattern_t* ring = cairo_pattern_create_radial(c, c, 24, c, c, c);
    addStop(ring, 0.0, rgb(0xfff6c0, 0.0));
    addStop(ring, 0.25, rgb(0xfff6c0, 0.35));
    addStop(ring, 0.45, rgb(0xffe080, 0.12));
    addStop(ring, 1.0, rgb(0xffe080, 0.0));
    cairo_set_source(cr, ring);
    // Painting the whole canvas leaves the corners clear, because beyond the radius c the last
    // stop carries on and its alpha is 0.
    cairo_paint(cr);
    cairo_pattern_destroy(ring);
    for (int i = 0; i < 4; ++i) {
        // Odd rays are turned by a further 0.35 radians and are shorter, so the pattern is not
        // evenly spaced and its turning can be seen.
        const double a = i * M_PI / 2 + (i % 2) * 0.35;
        const double length = i % 2 ? 0.8 : 0.95;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 26, -3);
        // The ray tapers from 6 px wide at x 26 to a point. The shorter rays need c * 0.8 to be
        // above 26, or they would point inwards.
        cairo_line_to(cr, c * length, 0);
        cairo_line_to(cr, 26, 3);
        cairo_close_path(cr);
        cairo_pattern_t* ray = cairo_pattern_create_linear(26, 0, c * length, 0);
        addStop(ray, 0, rgb(0xffffff, 0.7));
        addStop(ray, 1, rgb(0xffffff, 0.0));
        cairo_set_source(cr, ray);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
        cairo_restore(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3 + 0.6;
        // The sparkles sit at a fixed 38 px and glow 7 px further, so c must be at least 45 for
        // them to fit.
        const double x = c + 38 * std::cos(a);
        const double y = c + 38 * std::sin(a);
        glow(cr, x, y, 7, rgb(0xffffff, 0.8));
        starPath(cr, x, y, 4, 6, 1.5, 0);
        fillColour(cr, rgb(0xffffff, 0.9));
    }
}

}  // namespace assetbake
