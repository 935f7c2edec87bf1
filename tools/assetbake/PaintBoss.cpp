// The boss: a hive queen seen from above, three 450 x 260 frames stacked vertically. A dark recess
// across its back at local y 130 (x 118..342) holds the health bar the game lays there.
#include <cmath>

#include "Draw.h"
#include "Painters.h"

namespace assetbake {

namespace {

constexpr double kWidth = 450;
constexpr double kHeight = 260;
constexpr double kCx = kWidth / 2;

struct BossPose {
    double wingLift;  // radians the wings turn back
    double wingSpan;  // share of the full span
    double pulse;     // 0..1 brightness of the core and vents
};

// One pose per frame, from top to bottom. A negative lift tips the wings the other way, and the
// core is brightest in the last frame.
constexpr BossPose kPoses[3] = {{0.05, 1.0, 0.55}, {-0.12, 0.9, 0.8}, {0.2, 0.95, 1.0}};

const Rgba kShellLight = rgb(0xc43a8c);
const Rgba kShellDark = rgb(0x3a0a3a);
const Rgba kTrim = rgb(0xffc94a);
const Rgba kOutline = rgb(0x12020f);

// Draws one wing in its own coordinates, with the root at the origin and the tip pointing right.
// Cairo applies the last transform first, so points are rotated, then mirrored and narrowed, then
// moved to the shoulder; this makes both wings lift symmetrically. In the first pose the outer tip
// reaches about x 441 of 450, so there is little room to widen it.
void wingMembrane(cairo_t* cr, int side, const BossPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, kCx + side * 70, 105);
    cairo_scale(cr, side * pose.wingSpan, 1.0);
    cairo_rotate(cr, -pose.wingLift);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 60, -95, 120, -90, 150, -70);
    cairo_line_to(cr, 135, -35);
    cairo_curve_to(cr, 120, -20, 110, 10, 118, 40);
    cairo_curve_to(cr, 90, 30, 70, 50, 62, 75);
    cairo_curve_to(cr, 45, 50, 25, 45, 0, 40);
    cairo_close_path(cr);
    cairo_pattern_t* membrane = cairo_pattern_create_radial(0, 0, 10, 0, 0, 160);
    addStop(membrane, 0, rgb(0xa02ab0, 0.95));
    addStop(membrane, 0.6, rgb(0x5a1c9a, 0.88));
    addStop(membrane, 1, rgb(0x2a1060, 0.85));
    cairo_set_source(cr, membrane);
    // The path is kept so that the outline strokes below can follow it.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up only the local one.
    cairo_pattern_destroy(membrane);
    strokeColour(cr, kOutline, 4, true);
    strokeColour(cr, rgb(0xff8af8, 0.55 + 0.3 * pose.pulse), 1.5);
    // Glowing veins from the root to each point.
    const double tips[4][2] = {{150, -70}, {135, -35}, {118, 40}, {62, 75}};
    // The tips repeat the corner points of the outline above, so both must change together. Veins
    // and glows stop at 95% of the way: (150, -70) becomes (142.5, -66.5).
    for (const auto& tip : tips) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, tip[0] * 0.4, tip[1] * 0.2, tip[0] * 0.7, tip[1] * 0.8, tip[0] * 0.95, tip[1] * 0.95);
    }
    strokeColour(cr, rgb(0xff6af0, 0.35 + 0.4 * pose.pulse), 3.0);
    for (const auto& tip : tips) {
        glow(cr, tip[0] * 0.95, tip[1] * 0.95, 9, rgb(0xffb0ff, 0.5 + 0.4 * pose.pulse));
    }
    cairo_restore(cr);
}

// Only builds the shell path, mirrored about kCx, and leaves it to the caller to fill, stroke or
// clip. It starts a new path, so anything still pending is dropped.
void carapace(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, 8);
    cairo_curve_to(cr, kCx + 70, 12, kCx + 120, 50, kCx + 128, 110);
    cairo_curve_to(cr, kCx + 132, 160, kCx + 100, 200, kCx + 55, 222);
    cairo_line_to(cr, kCx - 55, 222);
    cairo_curve_to(cr, kCx - 100, 200, kCx - 132, 160, kCx - 128, 110);
    cairo_curve_to(cr, kCx - 120, 50, kCx - 70, 12, kCx, 8);
    cairo_close_path(cr);
}

// Paints one frame from back to front, so the order of the blocks decides what covers what.
// `frame` indexes kPoses and must be 0 to 2; it also shifts the origin, putting frame 2 at y 520.
// The clip keeps glows and wing tips out of the neighbouring frames.
void drawFrame(Canvas& canvas, int frame) {
    cairo_t* cr = canvas.cr();
    const BossPose& pose = kPoses[frame];
    cairo_save(cr);
    cairo_translate(cr, 0, frame * kHeight);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_clip(cr);
    // Wings, cannons and horns come before the shell, which then hides their inner ends.
    for (int side : {-1, 1}) {
        wingMembrane(cr, side, pose);
    }
    // Side cannons.
    for (int side : {-1, 1}) {
        roundedRect(cr, kCx + side * 128 - 14, 150, 28, 70, 10);
        fillVertical(cr, 150, 220, rgb(0x6a6f88), rgb(0x22263a), true);
        strokeColour(cr, kOutline, 2);
        glow(cr, kCx + side * 128, 222, 16, rgb(0xff60e0, 0.5 + 0.5 * pose.pulse));
    }
    // Horns sweeping back from the shoulders.
    for (int side : {-1, 1}) {
        // Multiplying each x offset by `side` mirrors the shape, so both horns come from one set
        // of numbers.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 62, 30);
        cairo_curve_to(cr, kCx + side * 100, 4, kCx + side * 140, 2, kCx + side * 168, 10);
        cairo_curve_to(cr, kCx + side * 135, 16, kCx + side * 110, 36, kCx + side * 96, 62);
        cairo_close_path(cr);
        fillVertical(cr, 2, 62, kTrim, rgb(0x8a3a00), true);
        strokeColour(cr, kOutline, 2.5);
    }
    carapace(cr);
    // The inner circle sits up and to the left of the outer one, which places the highlight there.
    cairo_pattern_t* shell = cairo_pattern_create_radial(kCx - 30, 60, 20, kCx, 110, 170);
    addStop(shell, 0, lighter(kShellLight, 0.25));
    addStop(shell, 0.55, kShellLight);
    addStop(shell, 1, kShellDark);
    cairo_set_source(cr, shell);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shell);
    strokeColour(cr, kOutline, 3);
    // Armour seams and gold trim.
    carapace(cr);
    cairo_save(cr);
    // Scales the outline about (kCx, 115), so the point at x offset 128 moves in to about 110. The
    // path keeps its shape after the restore, and the stroke then has its full, unscaled width.
    cairo_translate(cr, kCx, 115);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -kCx, -115);
    carapace(cr);
    cairo_restore(cr);
    strokeColour(cr, withAlpha(kTrim, 0.75), 2.5);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * 40, 30);
        cairo_curve_to(cr, kCx + side * 80, 55, kCx + side * 95, 80, kCx + side * 100, 108);
    }
    strokeColour(cr, withAlpha(kOutline, 0.7), 2);
    // Armour plates: seams fanning out from the centre, each plate lit along its upper edge.
    cairo_save(cr);
    carapace(cr);
    cairo_clip(cr);
    for (int k = 0; k < 10; ++k) {
        // The angles run from 14.4 to 165.6 degrees in steps of 16.8. dy is negated because y
        // grows downwards, so the seams fan upwards. Their outer ends lie beyond the shell, and
        // the clip trims them to its edge.
        const double a = M_PI * (0.08 + 0.84 * k / 9.0);
        const double dx = std::cos(a);
        const double dy = -std::sin(a);
        cairo_move_to(cr, kCx + dx * 70, 115 + dy * 55);
        cairo_line_to(cr, kCx + dx * 160, 115 + dy * 130);
    }
    strokeColour(cr, withAlpha(kOutline, 0.65), 2.5);
    for (int side : {-1, 1}) {
        ellipsePath(cr, kCx + side * 70, 70, 26, 12);
        fillColour(cr, rgb(0xffffff, 0.12));
    }
    cairo_restore(cr);
    // Vents along the spine.
    for (int v = 0; v < 3; ++v) {
        const double y = 36 + v * 22;
        // Each vent starts 4 further in and is 8 narrower than the one above, so all stay centred:
        // the widths are 52, 44 and 36. The lit slot inside shifts from orange to yellow with the
        // pulse.
        roundedRect(cr, kCx - 26 + v * 4, y, 52 - v * 8, 9, 4.5);
        fillColour(cr, rgb(0x1a0414));
        roundedRect(cr, kCx - 22 + v * 4, y + 2, 44 - v * 8, 5, 2.5);
        fillColour(cr, mix(rgb(0xff6a20), rgb(0xffe070), pose.pulse));
    }
    // The health-bar recess: a dark slot with a metal frame.
    roundedRect(cr, 116, 110, 228, 40, 12);
    fillVertical(cr, 110, 150, rgb(0x8a8fa8), rgb(0x3a3f58), true);
    strokeColour(cr, kOutline, 2);
    // Frame and slot share the centre line y 130 (110 + 20 and 114 + 16), where the game lays the
    // bar, so move them together and only along with the game's layout.
    roundedRect(cr, 121, 114, 218, 32, 9);
    fillColour(cr, rgb(0x07030a));
    // The core eye below the bar.
    const double eyeY = 185;
    // The pulse widens the glow as well as brightening it, from 51.5 in the first frame to 56 in
    // the last.
    glow(cr, kCx, eyeY, 46 + 10 * pose.pulse, rgb(0xff3ad0, 0.6 + 0.35 * pose.pulse));
    ellipsePath(cr, kCx, eyeY, 32, 24);
    fillColour(cr, kOutline);
    // Four units smaller each way than the dark ellipse beneath, which leaves a rim around the
    // iris. The tall, narrow ellipse that follows makes a slit pupil.
    ellipsePath(cr, kCx, eyeY, 28, 20);
    fillRadial(cr, kCx, eyeY - 4, 30, rgb(0xfff0a0), rgb(0xff2a8a));
    ellipsePath(cr, kCx, eyeY, 7, 16);
    fillColour(cr, rgb(0x1a0010));
    ellipsePath(cr, kCx - 10, eyeY - 8, 6, 3.5);
    fillColour(cr, rgb(0xffffff, 0.8));
    // Two small side eyes.
    for (int side : {-1, 1}) {
        glow(cr, kCx + side * 62, 176, 16, rgb(0xff3a3a, 0.5 + 0.4 * pose.pulse));
        circlePath(cr, kCx + side * 62, 176, 7);
        // The bright centre is shifted left on both eyes rather than mirrored, so the light comes
        // from the same side as on the shell and the core eye.
        fillRadial(cr, kCx + side * 62 - 2, 174, 8, rgb(0xffd0a0), rgb(0xe01020), true);
        strokeColour(cr, kOutline, 1.5);
    }
    // Mandibles reaching down.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The roots start at y 214, above the shell's lower edge at 222, so the mandibles overlap
        // it. The tips end at 256, just inside the 260-high frame.
        cairo_move_to(cr, kCx + side * 36, 214);
        cairo_curve_to(cr, kCx + side * 56, 232, kCx + side * 44, 252, kCx + side * 14, 256);
        cairo_curve_to(cr, kCx + side * 30, 244, kCx + side * 30, 232, kCx + side * 18, 220);
        cairo_close_path(cr);
        fillVertical(cr, 214, 256, kTrim, rgb(0x8a4a00), true);
        strokeColour(cr, kOutline, 2);
    }
    cairo_restore(cr);
}

}  // namespace

// The canvas needs room for 450 x 780. Each frame saves and restores the drawing state, so no clip
// or shift carries over to the next, and the count must match kPoses.
void paintBoss(Canvas& canvas) {
    for (int frame = 0; frame < 3; ++frame) {
        drawFrame(canvas, frame);
    }
}

}  // namespace assetbake
