/*
 * Draws icon shapes and a round button face with cairo. Most functions only append an outline
 * around a centre point, scaled by size, and leave the fill to the caller; strokeSoundWaves and
 * strokeRefresh paint at once with the current source. drawSymbol takes an outline as a callback
 * and adds a shadow beneath it, and roundButtonBase paints a shaded disc. y grows downwards, so
 * subtracting from cy moves up.
 */
#include "Symbols.h"

#include <cmath>

namespace assetbake {

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, climbs the left lobe to the notch at cy - 0.55s, and mirrors the
    // same numbers back down the right.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.6, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.85, cx - s * 0.35, cy - s * 1.05, cx, cy - s * 0.55);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 1.05, cx + s * 1.0, cy - s * 0.85, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.2, cx + s * 0.2, cy + s * 0.6, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void crossPath(cairo_t* cr, double cx, double cy, double size, double thickness) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A cross is a plus turned by 45 degrees. Points are transformed as they are added, so the
    // path stays rotated after the restore. An arm of 1.3 * size spans about 0.92 * size across
    // once turned.
    cairo_rotate(cr, M_PI / 4);
    plusPath(cr, 0, 0, size * 1.3, thickness);
    cairo_restore(cr);
}

void plusPath(cairo_t* cr, double cx, double cy, double size, double thickness) {
    const double h = size / 2;
    const double t = thickness / 2;
    roundedRect(cr, cx - h, cy - t, size, thickness, t * 0.6);
    roundedRect(cr, cx - t, cy - h, thickness, size, t * 0.6);
    // The bars overlap in the middle; the winding rule fills them as one shape, where even-odd
    // could leave a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void playPath(cairo_t* cr, double cx, double cy, double size) {
    const double h = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.7, cy - h);
    cairo_line_to(cr, cx + h * 0.95, cy);
    cairo_line_to(cr, cx - h * 0.7, cy + h);
    cairo_close_path(cr);
}

void pausePath(cairo_t* cr, double cx, double cy, double size) {
    const double h = size / 2;
    roundedRect(cr, cx - h * 0.75, cy - h, h * 0.55, size, h * 0.15);
    roundedRect(cr, cx + h * 0.2, cy - h, h * 0.55, size, h * 0.15);
}

void speakerPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.45, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.15, cy - s * 0.9);
    cairo_line_to(cr, cx + s * 0.15, cy + s * 0.9);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.35);
    cairo_line_to(cr, cx - s, cy + s * 0.35);
    cairo_close_path(cr);
}

void shieldPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.7, cx + s * 0.8, cy - s * 0.72, cx + s * 0.85, cy - s * 0.7);
    cairo_curve_to(cr, cx + s * 0.9, cy + s * 0.1, cx + s * 0.5, cy + s * 0.7, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.5, cy + s * 0.7, cx - s * 0.9, cy + s * 0.1, cx - s * 0.85, cy - s * 0.7);
    cairo_curve_to(cr, cx - s * 0.8, cy - s * 0.72, cx - s * 0.45, cy - s * 0.7, cx, cy - s);
    cairo_close_path(cr);
}

void chevronPath(cairo_t* cr, double cx, double cy, double size, double thickness) {
    const double h = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h, cy + h * 0.5);
    cairo_line_to(cr, cx, cy - h * 0.5);
    cairo_line_to(cr, cx + h, cy + h * 0.5);
    // The lower edge is the upper one shifted straight down, so thickness is measured vertically;
    // across these 45-degree arms the band is about 0.71 of it.
    cairo_line_to(cr, cx + h, cy + h * 0.5 + thickness);
    cairo_line_to(cr, cx, cy - h * 0.5 + thickness);
    cairo_line_to(cr, cx - h, cy + h * 0.5 + thickness);
    cairo_close_path(cr);
}

void backArrowPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s, cy);
    cairo_line_to(cr, cx - s * 0.1, cy - s * 0.8);
    cairo_line_to(cr, cx - s * 0.1, cy - s * 0.32);
    cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.32, cx + s, cy + s * 0.05, cx + s * 0.95, cy + s * 0.85);
    cairo_curve_to(cr, cx + s * 0.7, cy + s * 0.35, cx + s * 0.35, cy + s * 0.28, cx - s * 0.1, cy + s * 0.28);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.8);
    cairo_close_path(cr);
}

void strokeSoundWaves(cairo_t* cr, double cx, double cy, double size, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 1; i <= 2; ++i) {
        // Without a new sub-path, cairo_arc would join the second wave to the end of the first
        // with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, size * 0.22 * i, -M_PI / 4, M_PI / 4);
    }
    cairo_stroke(cr);
}

void strokeRefresh(cairo_t* cr, double cx, double cy, double size, double width) {
    const double r = size * 0.36;
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.45);
    cairo_stroke(cr);
    // Must equal the arc's start angle. The arc sweeps 324 degrees and leaves a 36-degree gap near
    // the top, and the arrowhead points back into it.
    const double a = -M_PI * 0.35;
    const double tx = cx + r * std::cos(a);
    const double ty = cy + r * std::sin(a);
    cairo_move_to(cr, tx + width * 1.6, ty - width * 1.4);
    cairo_line_to(cr, tx + width * 0.2, ty + width * 1.9);
    cairo_line_to(cr, tx - width * 1.9, ty - width * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void roundButtonBase(Canvas& canvas, Rgba light, Rgba dark) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    // The ring at r - 3 needs a positive radius, so the shorter side of the canvas must exceed 14
    // pixels.
    const double r = std::min(cx, cy) - 4;
    haloOnly(canvas, rgb(0x000000, 0.7), 4, [&](cairo_t* c) {
        circlePath(c, cx, cy + 2, r);
        fillColour(c, rgb(0));
    });
    circlePath(cr, cx, cy, r);
    fillColour(cr, darker(dark, 0.45));
    // Covering all but the outer 2 pixels leaves the darker disc visible as a rim, so the paint
    // order matters.
    circlePath(cr, cx, cy, r - 2);
    fillVertical(cr, cy - r, cy + r, lighter(light, 0.25), dark);
    circlePath(cr, cx, cy, r * 0.8);
    fillRadial(cr, cx, cy + r * 0.3, r, withAlpha(light, 0.0), withAlpha(darker(dark, 0.3), 0.5));
    circlePath(cr, cx, cy, r - 3);
    strokeColour(cr, withAlpha(lighter(light, 0.6), 0.7), 1.5);
    ellipsePath(cr, cx, cy - r * 0.45, r * 0.62, r * 0.34);
    fillVertical(cr, cy - r * 0.8, cy - r * 0.1, rgb(0xffffff, 0.55), rgb(0xffffff, 0.02));
}

void drawSymbol(Canvas& canvas, const std::function<void(cairo_t*)>& path, Rgba colour) {
    // path runs both here, on the shadow's context, and below on the canvas, so it must draw
    // through its argument and give the same outline each time. The shadow goes first so that the
    // symbol covers it.
    haloOnly(canvas, rgb(0x000000, 0.55), 3, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 0, 2);
        path(c);
        fillColour(c, rgb(0));
        cairo_restore(c);
    });
    path(canvas.cr());
    fillColour(canvas.cr(), colour);
}

}  // namespace assetbake
