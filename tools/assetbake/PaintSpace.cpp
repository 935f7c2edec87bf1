// The play backdrop, galaxies, rocks and the menu's comet and meteor.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Draw.h"
#include "Noise.h"
#include "Painters.h"
#include "Rng.h"
#include "SpaceScene.h"

namespace assetbake {

namespace {

// Fades a cloud out towards the edges of its own picture (galaxies are sprites with alpha).
double ellipseMask(double x, double y, double w, double h) {
    const double dx = (x - w / 2) / (w / 2);
    const double dy = (y - h / 2) / (h / 2);
    // The factor comes after the clamp, so the result runs from 0 to 1.6 and not to 1. Halfway to
    // the edge it is 0.5 * 1.6 = 0.8; in the corners, beyond the ellipse, it is 0.
    return std::clamp(1.0 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0) * 1.6;
}

void spiralGalaxy(Canvas& canvas, Rgba core, Rgba arms, double tilt, std::uint64_t seed) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double radius = std::min(cx, cy) * 0.92;
    Rng rng(seed);
    cairo_save(cr);
    // Drawing coordinates are squashed first, then tilted, then moved, because cairo applies the
    // last call first. Swapping the rotation and the scale would skew the disc instead of tilting
    // it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 1.0, 0.62);
    glow(cr, 0, 0, radius, withAlpha(arms, 0.22));
    for (int i = 0; i < 2600; ++i) {
        const int arm = i % 2;
        // Each pass makes five generator calls in a fixed order, so adding or removing one changes
        // every later star. The power below 1 pushes stars outwards: 0.5 becomes about 0.57.
        const double t = std::pow(rng.unit(), 0.8);
        // The two arms start half a turn apart and wind through 1.7 turns as t goes from 0 to 1.
        // The angular scatter shrinks with (1.1 - t), so it is eleven times wider at the core than
        // at the tip.
        const double angle = arm * M_PI + t * 3.4 * M_PI + rng.signedUnit() * 0.35 * (1.1 - t);
        const double r = radius * (0.08 + 0.9 * t) + rng.signedUnit() * radius * 0.05;
        const double x = r * std::cos(angle);
        const double y = r * std::sin(angle);
        const Rgba colour = mix(lighter(core, 0.3), arms, std::min(1.0, t * 1.4));
        glow(cr, x, y, 2.0 + 7.0 * (1.0 - t) * rng.unit(), withAlpha(colour, 0.25 * (1.0 - t * 0.6)));
        if (rng.unit() < 0.25) {
            circlePath(cr, x, y, 0.7);
            fillColour(cr, rgb(0xffffff, 0.8));
        }
    }
    // The core goes on after the stars so it outshines the inner ends of the arms. It is still
    // inside the squashed frame and comes out as an ellipse.
    glow(cr, 0, 0, radius * 0.35, withAlpha(core, 0.9));
    glow(cr, 0, 0, radius * 0.12, rgb(0xffffff, 0.95));
    cairo_restore(cr);
}

// An irregular lit asteroid with craters, filling most of the canvas.
void rock(Canvas& canvas, std::uint64_t seed, Rgba light, Rgba dark) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double rx = canvas.width() / 2.0 - 4;
    const double ry = canvas.height() / 2.0 - 4;
    Rng rng(seed);
    const int points = 16;
    std::vector<double> radii(points);
    for (double& r : radii) {
        r = 0.78 + 0.22 * rng.unit();
    }
    auto outline = [&](cairo_t* c, double shrink) {
        cairo_new_path(c);
        // The curves run from one edge midpoint to the next with the corner itself as both control
        // points, which rounds the corners without kinks. The extra pass, i = 16, wraps to corner
        // 0 and ends at the midpoint where i = 0 began.
        for (int i = 0; i <= points; ++i) {
            const int k = i % points;
            const int next = (i + 1) % points;
            const double a = k * 2 * M_PI / points;
            const double an = next * 2 * M_PI / points;
            const double x = cx + rx * radii[static_cast<size_t>(k)] * shrink * std::cos(a);
            const double y = cy + ry * radii[static_cast<size_t>(k)] * shrink * std::sin(a);
            const double xn = cx + rx * radii[static_cast<size_t>(next)] * shrink * std::cos(an);
            const double yn = cy + ry * radii[static_cast<size_t>(next)] * shrink * std::sin(an);
            if (i == 0) {
                cairo_move_to(c, (x + xn) / 2, (y + yn) / 2);
            } else {
                cairo_curve_to(c, x, y, x, y, (x + xn) / 2, (y + yn) / 2);
            }
        }
        cairo_close_path(c);
    };
    outline(cr, 1.0);
    // The last argument keeps the path, which the clip below needs. The light centre sits up and
    // to the left of the middle.
    fillRadial(cr, cx - rx * 0.35, cy - ry * 0.4, std::max(rx, ry) * 1.5, light, dark, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 6; ++i) {
        // A crater centre can lie 0.55 of the way out on both axes, about 0.78 along the diagonal,
        // so its rim may cross the outline. The clip cuts off what sticks out.
        const double x = cx + rng.signedUnit() * rx * 0.55;
        const double y = cy + rng.signedUnit() * ry * 0.55;
        const double r = std::min(rx, ry) * (0.1 + 0.15 * rng.unit());
        ellipsePath(cr, x, y, r, r * 0.8);
        fillColour(cr, withAlpha(darker(dark, 0.4), 0.55));
        // Without a fresh path cairo would draw a line from any leftover point to the start of the
        // arc. From 18 to 162 degrees the arc follows the lower rim, the side that faces light
        // from above.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, M_PI * 0.1, M_PI * 0.9);
        strokeColour(cr, withAlpha(lighter(light, 0.3), 0.45), 1.5);
    }
    // Shadow on the far side.
    cairo_pattern_t* shade = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx, cy + ry);
    // Everything before the first stop takes its colour, so the lit 45 % of the diagonal stays
    // untouched.
    addStop(shade, 0.45, rgb(0, 0.0));
    addStop(shade, 1.0, rgb(0, 0.55));
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    strokeColour(cr, rgb(0x0a0a14, 0.9), 2);
    outline(cr, 0.96);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, cx, cy * 1.1);
    cairo_clip(cr);
    outline(cr, 0.96);
    strokeColour(cr, withAlpha(lighter(light, 0.5), 0.5), 1.5);
    cairo_restore(cr);
}

// A glowing head with a tail streaming behind it, from (hx, hy) towards (tx, ty).
void streak(Canvas& canvas, double hx, double hy, double tx, double ty, double headRadius, Rgba tail, Rgba head,
            std::uint64_t seed) {
    cairo_t* cr = canvas.cr();
    // From here +x runs from the head to the tail tip. The two points must differ, since the
    // sparks below divide by length.
    const double angle = std::atan2(ty - hy, tx - hx);
    const double length = std::hypot(tx - hx, ty - hy);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    for (int layer = 0; layer < 3; ++layer) {
        // The half widths are 1.6, 1.15 and 0.7 head radii, so for a radius of 14 they are 22.4,
        // 16.1 and 9.8. Each narrower layer lies on top and is more opaque; the last uses the head
        // colour.
        const double w = headRadius * (1.6 - layer * 0.45);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -w);
        cairo_curve_to(cr, length * 0.3, -w * 0.9, length * 0.7, -w * 0.3, length, 0);
        cairo_curve_to(cr, length * 0.7, w * 0.3, length * 0.3, w * 0.9, 0, w);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, length, 0);
        addStop(fade, 0, withAlpha(layer == 2 ? head : tail, 0.55 + layer * 0.15));
        addStop(fade, 1, withAlpha(tail, 0.0));
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        // Sparks stop at 0.9 of the length, so 1 - d / length stays at 0.1 or more and neither the
        // spread nor the alpha can turn negative.
        const double d = std::pow(rng.unit(), 0.7) * length * 0.9;
        const double spread = headRadius * 1.2 * (1.0 - d / length);
        glow(cr, d, rng.signedUnit() * spread, 2 + 3 * rng.unit(), withAlpha(head, 0.6 * (1.0 - d / length)));
    }
    cairo_restore(cr);
    // The head is drawn in canvas coordinates after the restore and covers the blunt start of the
    // tail.
    glow(cr, hx, hy, headRadius * 2.4, withAlpha(tail, 0.9));
    glow(cr, hx, hy, headRadius * 1.1, withAlpha(head, 1.0));
    circlePath(cr, hx, hy, headRadius * 0.45);
    fillColour(cr, rgb(0xffffff));
}

}  // namespace

void paintPlayBackground(Canvas& canvas) {
    drawBackdrop(canvas, {rgb(0x04061a), rgb(0x0e0830), rgb(0x4a1f8a, 0.75), rgb(0x1260a8, 0.75), 0.75, 900, 7});
}

void paintGalaxySpiral(Canvas& canvas) { spiralGalaxy(canvas, rgb(0xffe6a8), rgb(0x6a8cff), 0.5, 301); }

void paintGalaxyNebula(Canvas& canvas) {
    // Both clouds share the mask, so the corners stay clear. The stars go on last and are not
    // veiled.
    drawCloud(canvas, rgb(0xff4fa8, 0.8), rgb(0x8a3aff, 0.8), 0.9, 90.0, 77, ellipseMask);
    drawCloud(canvas, rgb(0xffb060, 0.6), rgb(0xff4fa8, 0.5), 0.5, 45.0, 78, ellipseMask);
    drawStars(canvas, 60, 79, 0.9);
}

void paintGalaxyCluster(Canvas& canvas) {
    // A globular cluster: a soft teal core and stars crowding towards it.
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    glow(cr, c, c, c * 0.95, rgb(0x2ad0c0, 0.35));
    glow(cr, c, c, c * 0.45, rgb(0xa8fff0, 0.55));
    Rng rng(303);
    for (int i = 0; i < 900; ++i) {
        // The power above 1 crowds the stars inwards: a draw of 0.5 gives r = 0.24 c instead of
        // 0.43 c. As r stays within 0.85 c, fade does not drop below 0.15 and the rim stars remain
        // visible.
        const double r = c * 0.85 * std::pow(rng.unit(), 1.8);
        const double a = rng.range(0, 2 * M_PI);
        const double x = c + r * std::cos(a);
        const double y = c + r * std::sin(a) * 0.85;
        const double fade = 1.0 - r / c;
        const Rgba colour = rng.unit() < 0.3 ? rgb(0xffe0b0) : rgb(0xd8fff8);
        if (rng.unit() < 0.15) {
            glow(cr, x, y, 4 + 4 * fade, withAlpha(colour, 0.5 * fade));
        }
        circlePath(cr, x, y, 0.5 + rng.unit() * 1.1);
        fillColour(cr, withAlpha(colour, 0.35 + 0.6 * fade));
    }
    glow(cr, c, c, c * 0.15, rgb(0xffffff, 0.9));
}

void paintRock1(Canvas& canvas) { rock(canvas, 501, rgb(0xb8a08a), rgb(0x3a2e2a)); }
void paintRock2(Canvas& canvas) { rock(canvas, 502, rgb(0xa8aab8), rgb(0x2a2c3a)); }
void paintRock3(Canvas& canvas) { rock(canvas, 503, rgb(0xc09070), rgb(0x3a2218)); }
void paintRock4(Canvas& canvas) { rock(canvas, 504, rgb(0x9aa0b0), rgb(0x22242e)); }
void paintRock5(Canvas& canvas) { rock(canvas, 505, rgb(0xb0a890), rgb(0x302a20)); }

// The points are fixed pixels and do not follow the canvas size. From (48, 172) to (210, 10) the
// tail is about 229 long and points up at 45 degrees.
void paintComet(Canvas& canvas) {
    // Flies down to the left, so its tail streams up to the right.
    streak(canvas, 48, 172, 210, 10, 14, rgb(0x4fb8ff), rgb(0xe8fbff), 601);
}

void paintMeteor(Canvas& canvas) {
    // Flies down to the right, tail up to the left.
    streak(canvas, 150, 150, 8, 8, 13, rgb(0xff7a1a), rgb(0xfff0a0), 602);
}

}  // namespace assetbake
