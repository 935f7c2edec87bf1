// The two kinds of fly: three frames stacked vertically, wings flapping. Heads point down, at the plane.
#include <cmath>

#include "Draw.h"
#include "Painters.h"

namespace assetbake {

namespace {

// The two looks at the end are filled in by position, so a field that is added or moved here has
// to be changed there too.
struct FlyLook {
    double width, height;   // one frame
    Rgba bodyLight, bodyDark, stripe, eye, wing;
    double wingLength;      // from the body's centre line
    bool armoured;          // the large kind has a shell over its back
};

struct WingPose {
    double span;     // share of the full wing length
    double angle;    // radians, negative turns the tip back (up)
    double opacity;
};

// One pose per frame, indexed by the frame number, which must be 0 to 2. A wing length of 27
// becomes 27, 16.74 and 23.76 px over the three frames.
constexpr WingPose kPoses[3] = {{1.0, -0.2, 0.75}, {0.62, 0.0, 0.5}, {0.88, 0.24, 0.7}};

// Works in the wing's own space, with the root at the origin and x running out to the tip. A side
// of -1 mirrors that space, so both wings share the same numbers.
void wing(cairo_t* cr, double rootX, double rootY, int side, double length, double width, double angle, Rgba colour) {
    cairo_save(cr);
    cairo_translate(cr, rootX, rootY);
    cairo_scale(cr, side, 1.0);
    // The mirror is set before the rotation, so a point is turned first and then flipped. A
    // negative angle therefore lifts the tip on both sides.
    cairo_rotate(cr, angle);
    ellipsePath(cr, length / 2, 0, length / 2, width / 2);
    cairo_pattern_t* membrane = cairo_pattern_create_linear(0, 0, length, 0);
    addStop(membrane, 0, withAlpha(colour, colour.a));
    addStop(membrane, 1, withAlpha(lighter(colour, 0.5), colour.a * 0.5));
    cairo_set_source(cr, membrane);
    // The ellipse is kept because the rim stroke below uses the same path.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped while it is still
    // the source.
    cairo_pattern_destroy(membrane);
    strokeColour(cr, withAlpha(lighter(colour, 0.7), 0.9), 0.9);
    // Three veins: one along the middle, and two that branch from it at 30% of the length.
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, length * 0.9, 0);
    cairo_move_to(cr, length * 0.3, 0);
    cairo_line_to(cr, length * 0.75, -width * 0.32);
    cairo_move_to(cr, length * 0.3, 0);
    cairo_line_to(cr, length * 0.75, width * 0.3);
    strokeColour(cr, withAlpha(lighter(colour, 0.8), 0.6), 0.7);
    cairo_restore(cr);
}

void drawFly(Canvas& canvas, const FlyLook& look, int frame) {
    cairo_t* cr = canvas.cr();
    const double cx = look.width / 2;
    // Frames are stacked downwards: with 32 px frames, frame 2 starts at y 64.
    const double top = frame * look.height;
    const double h = look.height;
    const WingPose pose = kPoses[frame];
    cairo_save(cr);
    // The clip stops wings and glows from spilling into the neighbouring frames of the strip. The
    // restore at the end lifts it again for the next frame.
    cairo_rectangle(cr, 0, top, look.width, h);
    cairo_clip(cr);
    const double rootY = top + h * 0.45;
    for (int side : {-1, 1}) {
        // A shorter wing, 72% as long and turned 0.32 radians further up, goes down first so that
        // the main one overlaps it.
        wing(cr, cx + side * 3, rootY - h * 0.04, side, look.wingLength * pose.span * 0.72, h * 0.3,
             pose.angle - 0.32, withAlpha(look.wing, pose.opacity * 0.8));
        wing(cr, cx + side * 3, rootY, side, look.wingLength * pose.span, h * 0.42, pose.angle,
             withAlpha(look.wing, pose.opacity));
    }
    const Rgba outline = darker(look.bodyDark, 0.6);
    // Abdomen (up, behind), thorax, head (down, in front).
    ellipsePath(cr, cx, top + h * 0.3, look.width * 0.13, h * 0.27);
    fillVertical(cr, top, top + h * 0.6, look.bodyDark, look.bodyLight, true);
    strokeColour(cr, outline, 1.2);
    for (int s = 0; s < 3; ++s) {
        // The stripes fall at 0.12, 0.24 and 0.36 of the frame height, all within the abdomen,
        // which reaches from 0.03 to 0.57.
        const double y = top + h * (0.12 + 0.12 * s);
        ellipsePath(cr, cx, y, look.width * 0.12 - s * 0.3, h * 0.035);
        fillColour(cr, look.stripe);
    }
    if (look.armoured) {
        cairo_new_path(cr);
        // The shell goes over the abdomen and its stripes but before the thorax and head, so those
        // cover its lower end.
        cairo_move_to(cr, cx, top + h * 0.05);
        cairo_curve_to(cr, cx + look.width * 0.2, top + h * 0.12, cx + look.width * 0.2, top + h * 0.5, cx + 2, top + h * 0.62);
        cairo_line_to(cr, cx - 2, top + h * 0.62);
        cairo_curve_to(cr, cx - look.width * 0.2, top + h * 0.5, cx - look.width * 0.2, top + h * 0.12, cx, top + h * 0.05);
        cairo_close_path(cr);
        fillVertical(cr, top, top + h * 0.62, lighter(look.bodyLight, 0.25), look.bodyDark, true);
        strokeColour(cr, outline, 1.2);
        cairo_move_to(cr, cx, top + h * 0.08);
        cairo_line_to(cr, cx, top + h * 0.6);
        strokeColour(cr, withAlpha(outline, 0.8), 1.0);
        ellipsePath(cr, cx - look.width * 0.06, top + h * 0.22, look.width * 0.04, h * 0.1);
        fillColour(cr, rgb(0xffffff, 0.35));
    }
    ellipsePath(cr, cx, top + h * 0.56, look.width * 0.11, h * 0.12);
    fillRadial(cr, cx - 2, top + h * 0.52, look.width * 0.14, look.bodyLight, look.bodyDark, true);
    strokeColour(cr, outline, 1.2);
    // The head spans 0.61 to 0.87 of the height and the thorax 0.44 to 0.68, so the two overlap
    // without a gap.
    const double headY = top + h * 0.74;
    ellipsePath(cr, cx, headY, look.width * 0.12, h * 0.13);
    fillRadial(cr, cx, headY - 2, look.width * 0.14, look.bodyLight, look.bodyDark, true);
    strokeColour(cr, outline, 1.2);
    // Mandibles.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Each mandible bows outwards and comes back near the centre line, ending at 0.96 of the
        // height, still inside the frame.
        cairo_move_to(cr, cx + side * look.width * 0.05, headY + h * 0.08);
        cairo_curve_to(cr, cx + side * look.width * 0.1, headY + h * 0.16, cx + side * look.width * 0.06,
                       headY + h * 0.22, cx + side * look.width * 0.01, headY + h * 0.22);
        strokeColour(cr, outline, 1.6);
    }
    for (int side : {-1, 1}) {
        const double ex = cx + side * look.width * 0.065;
        const double ey = headY + h * 0.01;
        // The glow comes before the eyeball, which then covers its middle and leaves light around
        // the rim.
        glow(cr, ex, ey, h * 0.16, withAlpha(look.eye, 0.8));
        ellipsePath(cr, ex, ey, look.width * 0.05, h * 0.07);
        fillRadial(cr, ex - 0.5, ey - 0.5, look.width * 0.06, lighter(look.eye, 0.6), look.eye);
        // Subtracting side moves both glints towards the centre line.
        circlePath(cr, ex - side * 0.6, ey - 1, 0.9);
        fillColour(cr, rgb(0xffffff, 0.9));
    }
    cairo_restore(cr);
}

// The canvas must hold three frames of the look's size: 60 by 96 px for the small fly, 75 by 135
// for the large one.
void paintFlyStrip(Canvas& canvas, const FlyLook& look) {
    for (int frame = 0; frame < 3; ++frame) {
        drawFly(canvas, look, frame);
    }
}

}  // namespace

void paintFlySmall(Canvas& canvas) {
    // Wing length plus the 3 px root offset is 30, exactly half the frame width. A longer wing
    // would be cut by the clip.
    paintFlyStrip(canvas, {60, 32, rgb(0xb6ff4a), rgb(0x2a8a12), rgb(0xfff04a, 0.85), rgb(0xff2a2a),
                           rgb(0x9ff6ff, 0.6), 27, false});
}

void paintFlyLarge(Canvas& canvas) {
    paintFlyStrip(canvas, {75, 45, rgb(0xf07aff), rgb(0x5a149a), rgb(0xffb040, 0.8), rgb(0xffa010),
                           rgb(0xffb0f8, 0.6), 34, true});
}

}  // namespace assetbake
