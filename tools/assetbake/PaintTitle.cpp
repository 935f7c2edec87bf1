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
    cairo_set_source_surface(cr, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A swept wing mark behind the title.
void wingMark(cairo_t* cr, double cx, double cy, double span) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * span * 0.05, cy);
        cairo_curve_to(cr, cx + side * span * 0.3, cy - span * 0.08, cx + side * span * 0.42, cy - span * 0.12,
                       cx + side * span * 0.5, cy - span * 0.2);
        cairo_curve_to(cr, cx + side * span * 0.4, cy - span * 0.04, cx + side * span * 0.25, cy + span * 0.04,
                       cx + side * span * 0.05, cy + span * 0.05);
        cairo_close_path(cr);
    }
}

}  // namespace

void paintLogo(Canvas& canvas) {
    const char* kTitle = "GNATWING";
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double size = fittingSize(cr, kTitle, w - 70, 120);
    const double titleY = 100;
    haloOnly(canvas, rgb(0x2fb8ff, 0.55), 10, [&](cairo_t* s) {
        wingMark(s, w / 2, 62, w * 0.9);
        fillColour(s, rgb(0));
    });
    wingMark(cr, w / 2, 62, w * 0.9);
    fillVertical(cr, 20, 80, rgb(0xbff0ff, 0.95), rgb(0x2a6bff, 0.6));
    auto title = [&](cairo_t* s) { textPath(s, kTitle, size, w / 2, titleY, true); };
    haloOnly(canvas, rgb(0x30c0ff, 0.9), 16, [&](cairo_t* s) {
        title(s);
        strokeColour(s, rgb(0), 10);
    }, 1.4);
    title(cr);
    strokeColour(cr, rgb(0x07102e), 9);
    title(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, titleY - size * 0.4, 0, titleY + size * 0.4);
    addStop(metal, 0.0, rgb(0xffffff));
    addStop(metal, 0.45, rgb(0x9fe6ff));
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
    const double py = 1640;
    const double pr = 640;
    glow(cr, px, py, pr * 1.25, rgb(0x3ab0ff, 0.6));
    circlePath(cr, px, py, pr);
    fillRadial(cr, px - 120, py - pr * 0.9, pr * 1.4, rgb(0x3a6ad8), rgb(0x050a24));
    cairo_save(cr);
    circlePath(cr, px, py, pr);
    cairo_clip(cr);
    for (int band = 0; band < 6; ++band) {
        ellipsePath(cr, px, py - pr * 0.75 + band * 40, pr * 1.1, 14);
        fillColour(cr, rgb(0x9fd0ff, 0.06));
    }
    cairo_restore(cr);
    circlePath(cr, px, py, pr);
    strokeColour(cr, rgb(0xaef0ff, 0.8), 4);
    // The fighter climbing, exhaust flaring.
    Canvas plane(102, 110);
    drawPlane(plane, 0.0);
    const double planeScale = 2.4;
    const double planeY = 780;
    for (int side : {-1, 1}) {
        ellipseGlow(cr, 360 + side * 14, planeY + 150, 18, 70, rgb(0x7fdcff, 0.9));
        ellipseGlow(cr, 360 + side * 14, planeY + 125, 8, 30, rgb(0xffffff, 0.9));
    }
    paintCentred(canvas, plane, 360, planeY, planeScale);
    Canvas logo(640, 220);
    paintLogo(logo);
    paintCentred(canvas, logo, 360, 360, 1.05);
}

void paintGameIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    roundedRect(cr, 2, 2, w - 4, w - 4, 26);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, 0, w, rgb(0x101a48), rgb(0x2a0a4a));
    drawStars(canvas, 40, 901, 1.0);
    glow(cr, w * 0.7, w * 0.3, w * 0.5, rgb(0x7a3aff, 0.4));
    Canvas plane(102, 110);
    drawPlane(plane, 0.0);
    paintCentred(canvas, plane, w / 2, w / 2 + 4, 0.95);
    cairo_restore(cr);
    roundedRect(cr, 2, 2, w - 4, w - 4, 26);
    strokeColour(cr, rgb(0x5fd8ff), 3);
}

}  // namespace assetbake
