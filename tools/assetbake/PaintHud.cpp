// Health bars, the heart icon, the shield bubble and the HUD plate.
#include <cmath>

#include "Draw.h"
#include "Painters.h"
#include "Symbols.h"

namespace assetbake {

namespace {

// A bar fill: anchored at its left end and scaled in x by the game, so a plain horizontal run of
// colour with a glossy top keeps its look at any scale.
void barFill(Canvas& canvas, Rgba top, Rgba bottom) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 0, 0, w, h, 3);
    fillVertical(cr, 0, h, top, bottom);
    // The gloss starts 2 px in from the left, right and top, and covers 35% of the height.
    cairo_rectangle(cr, 2, 2, w - 4, h * 0.35);
    fillVertical(cr, 2, 2 + h * 0.35, rgb(0xffffff, 0.6), rgb(0xffffff, 0.1));
    cairo_rectangle(cr, 0, h - 3, w, 3);
    fillColour(cr, rgb(0x000000, 0.2));
}

}  // namespace

void paintBarBack(Canvas& canvas) {
    // The fill sits 10 px in from the left, 190 px long: this frame leaves 10 px around it.
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // Half a pixel in from the edge, so that most of the 1.5 px outline falls inside the canvas.
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 1);
    fillVertical(cr, 0, h, rgb(0x0a0f24, 0.9), rgb(0x1c2648, 0.9), true);
    strokeColour(cr, rgb(0x8ea8e8), 1.5);
    // The groove is 18 px high and centred: a height of 30 puts it at y 6. It starts 8 px in, so
    // it shows 2 px beyond the left end of the fill.
    roundedRect(cr, 8, (h - 18) / 2, w - 16, 18, 4);
    fillColour(cr, rgb(0x000000, 0.55));
}

void paintPlayerBarFill(Canvas& canvas) { barFill(canvas, rgb(0x8dff7a), rgb(0x14b34a)); }
void paintBossBarFill(Canvas& canvas) { barFill(canvas, rgb(0xffc04a), rgb(0xe0202e)); }

void paintHeartIcon(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    withGlow(canvas, rgb(0xff2050, 0.8), 5, [&](cairo_t* cr) {
        // The heart is drawn in its final colours inside the callback, unlike the haloOnly calls,
        // where the real shape is painted again afterwards.
        heartPath(cr, c, c, canvas.width() * 0.78);
        fillVertical(cr, 4, canvas.height() - 4, rgb(0xff7a8a), rgb(0xc8102e), true);
        strokeColour(cr, rgb(0x5a0010), 1.5);
    });
    // Added straight on the canvas after withGlow has returned, so the highlight is no part of the
    // glowing shape.
    ellipsePath(canvas.cr(), c - 7, c - 6, 5, 3.5);
    fillColour(canvas.cr(), rgb(0xffffff, 0.75));
}

void paintShieldBubble(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double r = c - 6;
    circlePath(cr, c, c, r);
    // Offsets run from 0.2 r to r, so the stop at 0.7 lies at 0.76 r. The middle stays almost
    // clear and the colour gathers at the rim.
    cairo_pattern_t* body = cairo_pattern_create_radial(c, c, r * 0.2, c, c, r);
    addStop(body, 0.0, rgb(0x3ad0ff, 0.0));
    addStop(body, 0.7, rgb(0x3ad0ff, 0.12));
    addStop(body, 0.93, rgb(0x7fe6ff, 0.45));
    addStop(body, 1.0, rgb(0xd8f8ff, 0.8));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // A faint hexagon lattice clipped to the bubble.
    cairo_save(cr);
    // A clip can only be narrowed, so the save and restore around the lattice are what free the
    // rim strokes from it.
    circlePath(cr, c, c, r - 2);
    cairo_clip(cr);
    const double side = 14;
    for (int row = -1; row < 14; ++row) {
        for (int col = -1; col < 9; ++col) {
            // Odd rows move right by about half a column. Row -1 counts as odd, since -1 % 2 is -1
            // and not zero.
            const double x = col * side * 1.5 * 1.15 + (row % 2 ? side * 0.86 : 0);
            // Rows are 12.18 px apart and the last is centred near y 158, so a taller bubble needs
            // a higher row limit.
            const double y = row * side * 0.87;
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3;
                // After cairo_new_sub_path there is no current point, so the first cairo_line_to
                // acts as a move.
                cairo_line_to(cr, x + side * 0.5 * std::cos(a), y + side * 0.5 * std::sin(a));
            }
            cairo_close_path(cr);
        }
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, r);
    addStop(fade, 0, rgb(0x9fefff, 0.05));
    addStop(fade, 1, rgb(0x9fefff, 0.35));
    cairo_set_source(cr, fade);
    cairo_set_line_width(cr, 1.0);
    // One stroke for the whole lattice, so the translucent lines do not build up where they meet.
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    haloOnly(canvas, rgb(0x5fe0ff, 0.9), 6, [&](cairo_t* s) {
        circlePath(s, c, c, r - 1);
        strokeColour(s, rgb(0), 3);
    });
    circlePath(cr, c, c, r - 1);
    strokeColour(cr, rgb(0xe8fcff, 0.85), 2);
    // cairo_arc would draw a line from any current point to its start, so the path is emptied
    // first. With y pointing down, these angles put the shine at the upper left.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r - 10, M_PI * 1.1, M_PI * 1.45);
    strokeColour(cr, rgb(0xffffff, 0.8), 5);
}

void paintHudPlate(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_new_path(cr);
    // Two corners are cut: 14 px at the upper left and 20 px at the lower right.
    cairo_move_to(cr, 20, 6);
    cairo_line_to(cr, w - 6, 6);
    cairo_line_to(cr, w - 6, h - 26);
    cairo_line_to(cr, w - 26, h - 6);
    cairo_line_to(cr, 6, h - 6);
    cairo_line_to(cr, 6, 20);
    cairo_close_path(cr);
    fillVertical(cr, 6, h - 6, rgb(0x16224a, 0.85), rgb(0x070b1e, 0.85), true);
    strokeColour(cr, rgb(0x4fd0ff, 0.9), 2);
    cairo_move_to(cr, 26, 14);
    cairo_line_to(cr, w * 0.6, 14);
    strokeColour(cr, rgb(0x4fd0ff, 0.5), 3);
    for (int i = 0; i < 4; ++i) {
        // The squares are 7 px wide with 4 px gaps and grow more opaque to the right, from 0.3 to
        // 0.75. The last one ends at w - 20, just inside the cut corner.
        cairo_rectangle(cr, w - 60 + i * 11, h - 22, 7, 7);
        fillColour(cr, rgb(0x4fd0ff, 0.3 + 0.15 * i));
    }
}

}  // namespace assetbake
