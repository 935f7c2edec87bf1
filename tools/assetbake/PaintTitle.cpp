// The logo, the splash picture and the default game icon.
#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Fonts.h"
#include "PaintShip.h"
#include "Painters.h"
#include "SpaceScene.h"

namespace assetbake {

namespace {

// Font size at which `text` fills `width`, capped at `largest`.
double fittingSize(cairo_t* cr, const char* text, double width, double largest) {
    // Measures at size 100 and scales in proportion: text 500 wide at that size, fitted into 400,
    // gives 80. Text without ink measures 0, the quotient becomes infinite and the cap is
    // returned. The face and size 100 stay set on cr.
    cairo_set_font_face(cr, paintFont(true, false));
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    return std::min(largest, 100.0 * width / extents.width);
}

void paintCentred(Canvas& target, const Canvas& picture, double cx, double cy, double scale) {
    cairo_t* cr = target.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The offset is in picture units because the scale is already in force; it brings the
    // picture's middle to (cx, cy). A clip set on the target still applies.
    cairo_set_source_surface(cr, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A pair of swept wings rising from the title's centre: `span` wide, `lift` high.
void wingMark(cairo_t* cr, double cx, double cy, double span, double lift) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Both wings start 0.04 of the span from the centre, leaving a gap between them. The upper
        // edge runs to the tip at cy - lift and the lower one returns to cy + 0.2 lift. The caller
        // sets the source beforehand, as the fill uses whatever is current.
        cairo_move_to(cr, cx + side * span * 0.04, cy);
        cairo_curve_to(cr, cx + side * span * 0.25, cy - lift * 0.35, cx + side * span * 0.4, cy - lift * 0.7,
                       cx + side * span * 0.5, cy - lift);
        cairo_curve_to(cr, cx + side * span * 0.38, cy - lift * 0.35, cx + side * span * 0.22, cy + lift * 0.05,
                       cx + side * span * 0.04, cy + lift * 0.2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

void paintLogo(Canvas& canvas) {
    const char* kTitle = "GNATWING";
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // Leaves 35 px on each side for the outline and the halo. Only horizontal measures follow the
    // canvas; the heights below are fixed pixels.
    const double size = fittingSize(cr, kTitle, w - 70, 120);
    const double titleY = 100;
    haloOnly(canvas, rgb(0x2fb8ff, 0.7), 10, [&](cairo_t* s) {
        setSource(s, rgb(0));
        wingMark(s, w / 2, 70, w * 0.96, 58);
    });
    // The range matches the wings: the tips are at 70 - 58 = 12 and the lowest point at 70 + 0.2 *
    // 58 = 81.6.
    cairo_pattern_t* wingFill = cairo_pattern_create_linear(0, 12, 0, 82);
    addStop(wingFill, 0, rgb(0xe8fbff, 0.95));
    addStop(wingFill, 1, rgb(0x2a6bff, 0.5));
    cairo_set_source(cr, wingFill);
    wingMark(cr, w / 2, 70, w * 0.96, 58);
    cairo_pattern_destroy(wingFill);
    auto title = [&](cairo_t* s) { textPath(s, kTitle, size, w / 2, titleY, true); };
    haloOnly(canvas, rgb(0x30c0ff, 0.9), 16, [&](cairo_t* s) {
        title(s);
        strokeColour(s, rgb(0), 10);
    }, 1.4);
    // The dark 9 px stroke goes under the metal fill, which hides its inner half and leaves about
    // 4.5 px around the letters. The stroke uses up the path, so the title is laid down again for
    // the fill.
    title(cr);
    strokeColour(cr, rgb(0x07102e), 9);
    title(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, titleY - size * 0.4, 0, titleY + size * 0.4);
    addStop(metal, 0.0, rgb(0xffffff));
    addStop(metal, 0.45, rgb(0x9fe6ff));
    // Two stops this close make a sharp horizon across the letters. At size 120 the gradient runs
    // from 52 to 148 and the change falls between 95.2 and 100, the title's centre line.
    addStop(metal, 0.5, rgb(0x3a9cff));
    addStop(metal, 1.0, rgb(0x1e3ec8));
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    strokeColour(cr, rgb(0xe8fbff, 0.7), 1.2);
    // A red underline streak and the subtitle.
    roundedRect(cr, w * 0.2, 160, w * 0.6, 5, 2.5);
    fillVertical(cr, 160, 165, rgb(0xff8a6a), rgb(0xd4101a));
    haloOnly(canvas, rgb(0, 0.9), 3, [&](cairo_t* s) {
        textPath(s, "SPACE  SHOOTER", 26, w / 2, 190, true);
        fillColour(s, rgb(0));
    });
    textPath(cr, "SPACE  SHOOTER", 26, w / 2, 190, true);
    fillColour(cr, rgb(0xffd34d));
    glow(cr, w * 0.79, titleY - size * 0.36, 22, rgb(0xffffff, 0.9));
    starPath(cr, w * 0.79, titleY - size * 0.36, 4, 18, 2.5, 0);
    fillColour(cr, rgb(0xffffff));
}

void paintSplash(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawBackdrop(canvas, {rgb(0x050820), rgb(0x1a0a3a), rgb(0x6a2aaa, 0.8), rgb(0x1a6aca, 0.8), 0.8, 900, 19});
    // A planet rising at the bottom, rim-lit by its atmosphere.
    const double px = 360;
    // The disc's top is at 1640 - 640 = 1000, and only its upper part is meant to show. These are
    // fixed pixels for a picture centred on x = 360.
    const double py = 1640;
    const double pr = 640;
    glow(cr, px, py, pr * 1.2, rgb(0x3ab0ff, 0.55));
    circlePath(cr, px, py, pr);
    fillRadial(cr, px - 160, py - pr + 40, pr * 1.3, rgb(0x6a9aff), rgb(0x03061a));
    // The clouds and the night shade are not shaped to the planet, so the clip keeps them on the
    // disc. That is why the cloud mask can return a constant 1.
    cairo_save(cr);
    circlePath(cr, px, py, pr);
    cairo_clip(cr);
    drawCloud(canvas, rgb(0xbfe4ff, 0.5), rgb(0x7ab0ff, 0.35), 0.7, 70.0, 23,
              [](double, double, double, double) { return 1.0; });
    // Night side: the lower part of the disc falls into shadow.
    cairo_pattern_t* night = cairo_pattern_create_linear(0, py - pr, 0, py - pr * 0.55);
    addStop(night, 0, rgb(0, 0.0));
    addStop(night, 1, rgb(0x02030c, 0.85));
    cairo_set_source(cr, night);
    cairo_paint(cr);
    cairo_pattern_destroy(night);
    // The clip has to go before the rim is stroked, or the outer half of the line would be cut
    // away.
    cairo_restore(cr);
    circlePath(cr, px, py, pr);
    strokeColour(cr, rgb(0xaef0ff, 0.85), 3);
    haloOnly(canvas, rgb(0x7fd8ff, 0.8), 14, [&](cairo_t* s) {
        circlePath(s, px, py, pr);
        strokeColour(s, rgb(0), 6);
    });
    // The fighter climbing, exhaust flaring.
    Canvas plane(102, 110);
    drawPlane(plane, 0.0);
    const double planeScale = 2.4;
    const double planeY = 780;
    // The exhaust is drawn before the ship, so the hull, which reaches down to 780 + 1.2 * 110 =
    // 912, covers the upper ends of the flames.
    for (int side : {-1, 1}) {
        ellipseGlow(cr, 360 + side * 14, planeY + 150, 18, 70, rgb(0x7fdcff, 0.9));
        ellipseGlow(cr, 360 + side * 14, planeY + 125, 8, 30, rgb(0xffffff, 0.9));
    }
    paintCentred(canvas, plane, 360, planeY, planeScale);
    Canvas logo(640, 220);
    paintLogo(logo);
    // At 1.05 the logo is 672 x 231, so it spans x from 24 to 696.
    paintCentred(canvas, logo, 360, 360, 1.05);
}

void paintGameIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    roundedRect(cr, 2, 2, w - 4, w - 4, 26);
    cairo_save(cr);
    // Keeps the rounded square as the path, so the fill below can use it. The width serves as the
    // height too, which expects a square canvas.
    cairo_clip_preserve(cr);
    fillVertical(cr, 0, w, rgb(0x101a48), rgb(0x2a0a4a));
    drawStars(canvas, 40, 901, 1.0);
    glow(cr, w * 0.7, w * 0.3, w * 0.5, rgb(0x7a3aff, 0.4));
    Canvas plane(102, 110);
    drawPlane(plane, 0.0);
    paintCentred(canvas, plane, w / 2, w / 2 + 4, 0.95);
    cairo_restore(cr);
    // The frame is built again after the clip is lifted, so its full 3 px show. With the 2 px
    // inset, its outer edge stays 0.5 px inside the canvas.
    roundedRect(cr, 2, 2, w - 4, w - 4, 26);
    strokeColour(cr, rgb(0x5fd8ff), 3);
}

}  // namespace assetbake
