/*
 * Draws the plane from above, nose up, level or banked to either side. The bank value drives
 * everything: PlaneShape turns it into shifted and shortened outlines, paintHalf colours one
 * side's wing, canard and fin, and paintPlaneOn stacks both halves, the hull, the engine and the
 * canopy from back to front. All of them work in 102 by 110 design units. drawPlane fits that
 * design to the canvas and paints it twice, first as the source of a halo and then as the plane
 * itself.
 */
#include "PaintShip.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Painters.h"

namespace assetbake {

namespace {

// Geometry in the 102 x 110 design; `side` is -1 for the left half, +1 for the right.
class PlaneShape {
public:
    explicit PlaneShape(double bank) : _bank(bank) {}

    // Maps a distance from the centre line to a design x on the given side. With a bank of -1 the
    // centre is 47, the left wing shrinks to 0.58 and its tip (dx 47) falls at 19.74, while the
    // right one keeps 0.96 and reaches 92.12.
    double x(int side, double dx) const {
        // The wing on the side the plane leans to turns away from view and looks shorter.
        const double lean = side < 0 ? std::max(0.0, -_bank) : std::max(0.0, _bank);
        const double away = side < 0 ? std::max(0.0, _bank) : std::max(0.0, -_bank);
        const double span = 1.0 - 0.42 * lean - 0.04 * away;
        return 51.0 + _bank * 4.0 + side * dx * span;
    }
    double bank() const { return _bank; }
    // Light comes from the upper left; a wing that dips away goes darker.
    double shade(int side) const { return std::clamp(0.55 + side * 0.45 * _bank - side * 0.08, 0.0, 1.0); }

    // Like the other outlines here, it only adds a closed sub-path. The caller starts from an
    // empty path and does the filling. Only x depends on the bank; the heights are fixed.
    void wing(cairo_t* cr, int side) const {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x(side, 8), 44);
        cairo_line_to(cr, x(side, 47), 78);
        cairo_line_to(cr, x(side, 47), 86);
        cairo_line_to(cr, x(side, 34), 86);
        cairo_line_to(cr, x(side, 10), 92);
        cairo_close_path(cr);
    }
    void canard(cairo_t* cr, int side) const {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x(side, 8), 30);
        cairo_line_to(cr, x(side, 22), 42);
        cairo_line_to(cr, x(side, 21), 46);
        cairo_line_to(cr, x(side, 8), 42);
        cairo_close_path(cr);
    }
    void fin(cairo_t* cr, int side) const {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x(side, 10), 80);
        cairo_line_to(cr, x(side, 22), 96);
        cairo_line_to(cr, x(side, 22), 104);
        cairo_line_to(cr, x(side, 9), 100);
        cairo_close_path(cr);
    }
    void fuselage(cairo_t* cr) const {
        // The hull moves sideways with the bank but is not narrowed, so it does not use x().
        const double c = 51.0 + _bank * 4.0;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, c, 2);
        cairo_curve_to(cr, c + 5, 10, c + 11, 26, c + 12, 46);
        cairo_line_to(cr, c + 13, 92);
        cairo_line_to(cr, c + 9, 101);
        cairo_line_to(cr, c - 9, 101);
        cairo_line_to(cr, c - 13, 92);
        cairo_line_to(cr, c - 12, 46);
        cairo_curve_to(cr, c - 11, 26, c - 5, 10, c, 2);
        cairo_close_path(cr);
    }
    void canopy(cairo_t* cr) const {
        // The canopy shifts by 7 units per bank against the hull's 4. Those 3 extra units make the
        // plane look rolled and not just moved.
        const double c = 51.0 + _bank * 7.0;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, c, 16);
        cairo_curve_to(cr, c + 6, 22, c + 7, 34, c + 5, 44);
        cairo_curve_to(cr, c + 2, 47, c - 2, 47, c - 5, 44);
        cairo_curve_to(cr, c - 7, 34, c - 6, 22, c, 16);
        cairo_close_path(cr);
    }

private:
    double _bank;
};

const Rgba kOutline = rgb(0x0b1230);
const Rgba kHullLight = rgb(0xf4f7ff);
const Rgba kHullDark = rgb(0x8e9ab8);
const Rgba kBlue = rgb(0x2a6bff);
const Rgba kRed = rgb(0xff3b3b);

void paintHalf(cairo_t* cr, const PlaneShape& plane, int side) {
    // In level flight this gives 0.63 on the left and 0.47 on the right, so the left half is a
    // little lighter.
    const double shade = plane.shade(side);
    const Rgba hull = mix(kHullDark, kHullLight, shade);
    plane.wing(cr, side);
    // The gradient spans the wing's own height, 44 to 92. The last argument keeps the path for the
    // outline.
    fillVertical(cr, 44, 92, lighter(hull, 0.1), darker(hull, 0.12), true);
    strokeColour(cr, kOutline, 1.6);
    // Blue panel along the leading edge and a red tip stripe.
    cairo_new_path(cr);
    // Panel points go through x() as well, so the paint narrows together with the wing beneath it.
    cairo_move_to(cr, plane.x(side, 12), 50);
    cairo_line_to(cr, plane.x(side, 40), 75);
    cairo_line_to(cr, plane.x(side, 36), 79);
    cairo_line_to(cr, plane.x(side, 13), 62);
    cairo_close_path(cr);
    fillColour(cr, mix(darker(kBlue, 0.35), kBlue, shade));
    cairo_new_path(cr);
    // The stripe covers the outer 5 units of the wing and ends on its tip edge at dx 47.
    cairo_move_to(cr, plane.x(side, 42), 79);
    cairo_line_to(cr, plane.x(side, 47), 79);
    cairo_line_to(cr, plane.x(side, 47), 86);
    cairo_line_to(cr, plane.x(side, 42), 86);
    cairo_close_path(cr);
    fillColour(cr, kRed);
    // The canard and fin are painted after the wing, so the fin covers the wing's rear part where
    // they overlap.
    plane.canard(cr, side);
    fillColour(cr, mix(darker(kBlue, 0.3), lighter(kBlue, 0.2), shade), true);
    strokeColour(cr, kOutline, 1.3);
    plane.fin(cr, side);
    fillVertical(cr, 80, 104, hull, darker(hull, 0.25), true);
    strokeColour(cr, kOutline, 1.3);
}

void paintPlaneOn(cairo_t* cr, double bank) {
    const PlaneShape plane(bank);
    // Has to match the shift in PlaneShape, or the stripe, engine and nozzles would slide off the
    // hull.
    const double c = 51.0 + bank * 4.0;
    // Nozzles' glow first, so the hull overlaps it.
    for (int side : {-1, 1}) {
        glow(cr, c + side * 6, 103, 9, rgb(0x7fdcff, 0.95));
    }
    // The wing that is further away is drawn first.
    const int far = bank > 0 ? 1 : -1;
    // Level flight counts as not banked to the right, so the left half goes first there. The
    // fuselage then covers the roots of both.
    paintHalf(cr, plane, far);
    paintHalf(cr, plane, -far);
    plane.fuselage(cr);
    // The gradient runs across the hull's full width of 26 units and moves with it, giving a
    // rounded look.
    cairo_pattern_t* body = cairo_pattern_create_linear(c - 13, 0, c + 13, 0);
    addStop(body, 0.0, mix(kHullDark, kHullLight, 0.9 - bank * 0.3));
    addStop(body, 0.45, kHullLight);
    addStop(body, 1.0, mix(kHullDark, kHullLight, 0.25 + bank * 0.3));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    strokeColour(cr, kOutline, 1.6);
    // Spine stripe and engine block.
    roundedRect(cr, c - 2.5, 48, 5, 40, 2.5);
    fillColour(cr, kRed);
    roundedRect(cr, c - 11, 92, 22, 9, 3);
    fillColour(cr, rgb(0x3a4466), true);
    strokeColour(cr, kOutline, 1.2);
    for (int side : {-1, 1}) {
        // The discs use the same x offsets as the glows painted first, so each lies over its own
        // light.
        circlePath(cr, c + side * 6, 101, 3.2);
        fillColour(cr, rgb(0xe8fbff));
    }
    plane.canopy(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 16, 0, 46);
    addStop(glass, 0, rgb(0x9ff3ff));
    addStop(glass, 0.5, rgb(0x1f9fd8));
    addStop(glass, 1, rgb(0x0a3a78));
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    strokeColour(cr, kOutline, 1.4);
    // The same shift as the canopy's, so the reflection stays on the glass when the plane banks.
    const double g = 51.0 + bank * 7.0;
    ellipsePath(cr, g - 2, 26, 1.8, 5.5);
    fillColour(cr, rgb(0xffffff, 0.8));
    // Wingtip lights.
    glow(cr, plane.x(-1, 46), 82, 5, rgb(0xff5050, 0.9));
    // The lights sit one unit inside the tips and use x(), so they follow a shortened wing. Red is
    // on the left and green on the right, as on real aircraft.
    glow(cr, plane.x(1, 46), 82, 5, rgb(0x50ff80, 0.9));
}

}  // namespace

void drawPlane(Canvas& canvas, double bank) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The smaller ratio keeps the whole design visible, and the rest is split evenly. A canvas of
    // 204 by 110 gives a scale of 1 and a left margin of 51.
    const double scale = std::min(canvas.width() / 102.0, canvas.height() / 110.0);
    cairo_translate(cr, (canvas.width() - 102.0 * scale) / 2, (canvas.height() - 110.0 * scale) / 2);
    cairo_scale(cr, scale, scale);
    // A soft blue halo keeps the plane readable over bright nebulae.
    haloOnly(canvas, rgb(0x4fb8ff, 0.5), static_cast<int>(4 * scale), [&](cairo_t* s) {
        cairo_save(s);
        // The callback sets up the same fit on the context it is handed, so a change to the one
        // above must be made here too.
        cairo_translate(s, (canvas.width() - 102.0 * scale) / 2, (canvas.height() - 110.0 * scale) / 2);
        cairo_scale(s, scale, scale);
        paintPlaneOn(s, bank);
        cairo_restore(s);
    });
    paintPlaneOn(cr, bank);
    cairo_restore(cr);
}

void paintPlane(Canvas& canvas) { drawPlane(canvas, 0.0); }
// A bank of 1 either way is the full lean. The wing span is not clamped, so a value beyond about
// 2.38 would fold the wing through the centre line.
void paintPlaneLeft(Canvas& canvas) { drawPlane(canvas, -1.0); }
void paintPlaneRight(Canvas& canvas) { drawPlane(canvas, 1.0); }

}  // namespace assetbake
