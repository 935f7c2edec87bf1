// Bullets and the hit flash. The player's shots point up (the game does not turn a straight shot);
// enemy shots point along +x, since the game turns them by their flight angle.
#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Painters.h"

namespace assetbake {

namespace {

// A glowing upright capsule bolt, `widthFactor` of the canvas's width wide. The halo keeps clear
// of the canvas edges so no straight cut shows around it.
void energyBolt(Canvas& canvas, Rgba halo, Rgba body, double widthFactor = 0.42) {
    const double w = canvas.width();
    const double h = canvas.height();
    const double haloRadius = w * 0.22;
    auto capsule = [&](cairo_t* cr, double inset, double factor) {
        const double t = w * factor;
        roundedRect(cr, (w - t) / 2, inset, t, h - 2 * inset, t / 2);
    };
    cairo_t* cr = canvas.cr();
    haloOnly(canvas, halo, static_cast<int>(haloRadius), [&](cairo_t* s) {
        capsule(s, haloRadius * 1.7, widthFactor);
        fillColour(s, rgb(0));
    }, 2.2);
    capsule(cr, haloRadius * 1.6, widthFactor);
    fillColour(cr, body);
    capsule(cr, haloRadius * 1.6 + w * 0.1, widthFactor * 0.48);
    fillColour(cr, rgb(0xffffff, 0.95));
}

// A round-headed comet: a bright head at the `head` point and a tapering tail behind it.
void comet(Canvas& canvas, double headX, double headY, double headRadius, double tailX, Rgba halo, Rgba body) {
    cairo_t* cr = canvas.cr();
    auto shape = [&](cairo_t* s) {
        cairo_new_path(s);
        // With y growing downwards this arc covers the right half of the head from top to bottom.
        // The curves then follow the lower edge to the tail and return along the upper one, with
        // control points level with the arc's ends so the joins stay smooth.
        cairo_arc(s, headX, headY, headRadius, -M_PI / 2, M_PI / 2);
        cairo_curve_to(s, headX - headRadius * 2, headY + headRadius, tailX + headRadius, headY + headRadius * 0.25,
                       tailX, headY);
        cairo_curve_to(s, tailX + headRadius, headY - headRadius * 0.25, headX - headRadius * 2, headY - headRadius,
                       headX, headY - headRadius);
        cairo_close_path(s);
    };
    haloOnly(canvas, halo, static_cast<int>(headRadius * 0.9), [&](cairo_t* s) {
        shape(s);
        fillColour(s, rgb(0));
    }, 1.5);
    shape(cr);
    // The gradient runs from the tail tip to the nose. With the tail at 2 and the nose at 92, the
    // body colour reaches full strength at 2 + 0.6 * 90 = 56.
    cairo_pattern_t* fill = cairo_pattern_create_linear(tailX, 0, headX + headRadius, 0);
    addStop(fill, 0, withAlpha(body, 0.0));
    addStop(fill, 0.6, body);
    addStop(fill, 1, lighter(body, 0.5));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so the one from the create call
    // has to be released here or it leaks.
    cairo_pattern_destroy(fill);
    glow(cr, headX - headRadius * 0.2, headY, headRadius * 1.1, rgb(0xffffff, 0.95));
}

// The colours of one kind of enemy shot: its white-hot core fades through `hot` into `body`
// inside a dark `rim`.
struct ShotPalette {
    Rgba hot;
    Rgba body;
    Rgba rim;
};

// An enemy shot, never like the plane's long bolts: a round head as tall as the canvas at its
// front (it points along +x), inside a dark rim that shows on bright nebulae as on dark space,
// with a white-hot core and a faint wake behind. The head is a little wider than tall, still
// round to the eye, so that it covers as much of the body as it can.
void plasmaBall(Canvas& canvas, const ShotPalette& colours) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double ry = h / 2 - 0.5;
    const double rx = ry * 1.18;
    const double cx = w - 0.5 - rx;
    const double cy = h / 2;
    const double rim = std::max(1.2, h * 0.06);
    cairo_pattern_t* wake = cairo_pattern_create_linear(1, 0, cx - rx, 0);
    addStop(wake, 0, withAlpha(colours.body, 0.0));
    addStop(wake, 1, withAlpha(colours.hot, 0.45));
    cairo_move_to(cr, cx, cy - ry * 0.7);
    cairo_curve_to(cr, cx - rx, cy - ry * 0.6, cx - rx * 1.5, cy - ry * 0.2, 1, cy);
    cairo_curve_to(cr, cx - rx * 1.5, cy + ry * 0.2, cx - rx, cy + ry * 0.6, cx, cy + ry * 0.7);
    cairo_close_path(cr);
    cairo_set_source(cr, wake);
    cairo_fill(cr);
    cairo_pattern_destroy(wake);
    ellipsePath(cr, cx, cy, rx, ry);
    fillColour(cr, colours.rim);
    ellipsePath(cr, cx, cy, rx - rim, ry - rim);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx - rim, ry - rim);
    fillRadial(cr, 0.25, 0, 1.2, colours.hot, colours.body);
    cairo_restore(cr);
    ellipseGlow(cr, cx + rx * 0.1, cy, rx * 0.85, ry * 0.8, rgb(0xffffff, 0.8));
    ellipsePath(cr, cx + rx * 0.1, cy, rx * 0.64, ry * 0.58);
    fillColour(cr, rgb(0xffffff));
}

}  // namespace

void paintBlueShot(Canvas& canvas) { energyBolt(canvas, rgb(0x2f8cff, 0.95), rgb(0x7cc8ff), 0.34); }
void paintBonusShot(Canvas& canvas) { energyBolt(canvas, rgb(0xffb020, 0.95), rgb(0xffe27a)); }

// The plane's own red: a long, thin bolt, unlike any enemy shot.
void paintRedShot(Canvas& canvas) { energyBolt(canvas, rgb(0xff2a1a, 0.95), rgb(0xff6a48), 0.26); }

// The flies' aimed shot: hot fuchsia, the boss's colour, far in hue from both of the plane's guns.
void paintEnemyShot(Canvas& canvas) { plasmaBall(canvas, {rgb(0xf4a8ff), rgb(0xe030f0), rgb(0x340034)}); }

void paintSkillBolt(Canvas& canvas) { plasmaBall(canvas, {rgb(0xe4b8ff), rgb(0xa040ff), rgb(0x1e0040)}); }

// A violet orb in a dark ring with a white-hot heart, crossed by two orbits.
void paintSkillOrb(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    glow(cr, c, c, c, rgb(0xa040ff, 0.9));
    circlePath(cr, c, c, c * 0.62);
    fillColour(cr, rgb(0x1e0040, 0.9));
    circlePath(cr, c, c, c * 0.55);
    fillRadial(cr, c, c, c * 0.55, rgb(0xf0d8ff), rgb(0xa040ff));
    circlePath(cr, c, c, c * 0.32);
    fillColour(cr, rgb(0xffffff));
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
        cairo_scale(cr, 1.0, 0.35);
        circlePath(cr, 0, 0, c * 0.75);
        cairo_restore(cr);
        strokeColour(cr, rgb(0xe8c8ff, 0.8), 1.5);
    }
}

void paintSkillFireball(Canvas& canvas) {
    const double h = canvas.height();
    comet(canvas, canvas.width() - h * 0.5, h / 2, h * 0.32, 2, rgb(0xffa000, 0.95), rgb(0xffd040));
}

void paintSkillSpear(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    auto spear = [&](cairo_t* s, double shrink) {
        cairo_new_path(s);
        cairo_move_to(s, w - 4, h / 2);
        // Thin parts shrink less than the barbs so the inner spear does not turn inside out. With
        // h = 40 and shrink = 4 the half heights go from 14.4, 5.6 and 3.2 to 10.4, 4.0 and 2.0;
        // the tail would reach zero at h = 15.
        cairo_line_to(s, w * 0.62, h / 2 - (h * 0.36 - shrink));
        cairo_line_to(s, w * 0.66, h / 2 - (h * 0.14 - shrink * 0.4));
        cairo_line_to(s, 6 + shrink, h / 2 - (h * 0.08 - shrink * 0.3));
        cairo_line_to(s, 6 + shrink, h / 2 + (h * 0.08 - shrink * 0.3));
        cairo_line_to(s, w * 0.66, h / 2 + (h * 0.14 - shrink * 0.4));
        cairo_line_to(s, w * 0.62, h / 2 + (h * 0.36 - shrink));
        cairo_close_path(s);
    };
    haloOnly(canvas, rgb(0x20ff80, 1.0), 6, [&](cairo_t* s) {
        spear(s, 0);
        fillColour(s, rgb(0));
    }, 1.6);
    spear(cr, 0);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, 0);
    addStop(fill, 0, rgb(0x10c060, 0.3));
    addStop(fill, 1, rgb(0x80ffb0));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    spear(cr, 4);
    fillColour(cr, rgb(0xf0fff4, 0.9));
}

void paintHitFlash(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    glow(cr, c, c, c, rgb(0xff9a20, 0.85));
    // The layers run from wide and soft to small and bright, and the later ones cover the earlier.
    // This star fades to nothing at 0.9 c, the same distance as its tips.
    starPath(cr, c, c, 8, c * 0.9, c * 0.22, 0.2);
    fillRadial(cr, c, c, c * 0.9, rgb(0xffffff), rgb(0xffb040, 0.0));
    starPath(cr, c, c, 4, c * 0.75, c * 0.12, 0);
    fillRadial(cr, c, c, c * 0.75, rgb(0xffffff), rgb(0xfff0a0, 0.2));
    glow(cr, c, c, c * 0.35, rgb(0xffffff, 1.0));
}

}  // namespace assetbake
