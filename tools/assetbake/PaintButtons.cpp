// Round and pill buttons of the menu, the pause panel and the play screen.
#include <cmath>

#include "Draw.h"
#include "Painters.h"
#include "Symbols.h"

namespace assetbake {

namespace {

// Each button passes its light colour first and its dark one second to roundButtonBase, so the
// pairs must stay in that order.
const Rgba kBlueLight = rgb(0x5fd8ff);
const Rgba kBlueDark = rgb(0x1456c8);
const Rgba kRedLight = rgb(0xff7a6e);
const Rgba kRedDark = rgb(0xb3152c);

// Dividing by 2.0 keeps the half pixel of an odd size: a width of 75 gives 37.5.
double centreX(const Canvas& canvas) { return canvas.width() / 2.0; }
double centreY(const Canvas& canvas) { return canvas.height() / 2.0; }

}  // namespace

void paintBackButton(Canvas& canvas) {
    roundButtonBase(canvas, kBlueLight, kBlueDark);
    drawSymbol(canvas, [&](cairo_t* cr) { backArrowPath(cr, centreX(canvas), centreY(canvas) + 2, canvas.width() * 0.46); });
}

void paintCloseButton(Canvas& canvas) {
    roundButtonBase(canvas, kRedLight, kRedDark);
    drawSymbol(canvas, [&](cairo_t* cr) {
        // Both sizes follow the width: on a 100 px canvas the cross gets 36 and 12.
        crossPath(cr, centreX(canvas), centreY(canvas), canvas.width() * 0.36, canvas.width() * 0.12);
    });
}

void paintCloseAdv(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The centre comes from the width and serves for y as well, so the disc is centred only on a
    // square canvas.
    const double c = canvas.width() / 2.0;
    // The halo goes down before the disc. Its colour is an argument, and the callback only
    // supplies the shape, drawn in black on the context it is handed.
    haloOnly(canvas, rgb(0, 0.8), 4, [&](cairo_t* s) {
        circlePath(s, c, c, c - 5);
        fillColour(s, rgb(0));
    });
    // The 5 px margin leaves room at the edge for the halo. The 3 px outline is centred on this
    // path, so it takes 1.5 px of that margin.
    circlePath(cr, c, c, c - 5);
    fillColour(cr, rgb(0x10131f, 0.85), true);
    strokeColour(cr, rgb(0xffffff, 0.9), 3);
    drawSymbol(canvas, [&](cairo_t* s) { crossPath(s, c, c, canvas.width() * 0.34, canvas.width() * 0.09); });
}

void paintRateButton(Canvas& canvas) {
    roundButtonBase(canvas, kBlueLight, kBlueDark);
    drawSymbol(canvas, [&](cairo_t* cr) {
        starPath(cr, centreX(canvas), centreY(canvas) + 3, 5, canvas.width() * 0.3, canvas.width() * 0.13, 0);
    }, rgb(0xffe45c));
}

void paintShareButton(Canvas& canvas) {
    roundButtonBase(canvas, kBlueLight, kBlueDark);
    drawSymbol(canvas, [&](cairo_t* cr) {
        // The share glyph as filled outlines (three nodes, two links) so it takes the symbol shadow.
        const double s = canvas.width() * 0.46 / 2;
        const double cx = centreX(canvas);
        const double cy = centreY(canvas);
        // Node 0 is upper right, node 1 is middle left and node 2 is lower right; the links below
        // rely on this order. At a width of 100, s is 23 and the outer nodes sit 14.26 px from the
        // centre on both axes.
        const double nodes[3][2] = {{cx + s * 0.62, cy - s * 0.62}, {cx - s * 0.62, cy}, {cx + s * 0.62, cy + s * 0.62}};
        for (const auto& node : nodes) {
            circlePath(cr, node[0], node[1], s * 0.3);
        }
        // Both links start at the left node: the first runs to node 0, the second to node 2.
        for (int i = 0; i < 2; ++i) {
            const double x0 = nodes[1][0];
            const double y0 = nodes[1][1];
            const double x1 = nodes[i == 0 ? 0 : 2][0];
            const double y1 = nodes[i == 0 ? 0 : 2][1];
            const double len = std::hypot(x1 - x0, y1 - y0);
            // The link's direction turned by a right angle and cut to 0.09 s. Going this far to
            // either side of the line makes a bar 0.18 s thick, about 4.1 px when s is 23.
            const double nx = -(y1 - y0) / len * s * 0.09;
            const double ny = (x1 - x0) / len * s * 0.09;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x0 + nx, y0 + ny);
            cairo_line_to(cr, x1 + nx, y1 + ny);
            cairo_line_to(cr, x1 - nx, y1 - ny);
            cairo_line_to(cr, x0 - nx, y0 - ny);
            cairo_close_path(cr);
        }
    });
}

void paintSoundOnButton(Canvas& canvas) {
    roundButtonBase(canvas, kBlueLight, kBlueDark);
    // The speaker moves left by 7% of the width to make room for the waves on its right.
    const double cx = centreX(canvas) - canvas.width() * 0.07;
    const double cy = centreY(canvas);
    const double size = canvas.width() * 0.34;
    drawSymbol(canvas, [&](cairo_t* cr) { speakerPath(cr, cx, cy, size); });
    cairo_t* cr = canvas.cr();
    // strokeSoundWaves takes no colour, so the source has to be set on the same context just
    // before it.
    setSource(cr, rgb(0xffffff));
    strokeSoundWaves(cr, cx + size * 0.12, cy, size * 1.3, canvas.width() * 0.045);
}

void paintSoundOffButton(Canvas& canvas) {
    roundButtonBase(canvas, rgb(0x9aa6c4), rgb(0x414b6a));
    const double cx = centreX(canvas) - canvas.width() * 0.07;
    const double cy = centreY(canvas);
    const double size = canvas.width() * 0.34;
    drawSymbol(canvas, [&](cairo_t* cr) { speakerPath(cr, cx, cy, size); }, rgb(0xe6e9f2));
    // A second drawSymbol call, because the cross has its own colour and must lie over the
    // speaker. At a width of 100 the speaker is centred at x 43 and the cross at 68.5.
    drawSymbol(canvas, [&](cairo_t* cr) { crossPath(cr, cx + size * 0.75, cy, size * 0.45, canvas.width() * 0.05); },
               rgb(0xff5a5a));
}

void paintPauseButton(Canvas& canvas) {
    roundButtonBase(canvas, kBlueLight, kBlueDark);
    drawSymbol(canvas, [&](cairo_t* cr) { pausePath(cr, centreX(canvas), centreY(canvas), canvas.width() * 0.36); });
}

void paintPlayButton(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // Half the height of the rectangle inset by 8 px, which turns its ends into half circles. A
    // height of 100 gives a radius of 42.
    const double r = (h - 16) / 2;
    haloOnly(canvas, rgb(0xffb020, 0.8), 10, [&](cairo_t* s) {
        roundedRect(s, 8, 8, w - 16, h - 16, r);
        fillColour(s, rgb(0));
    });
    roundedRect(cr, 8, 8, w - 16, h - 16, r);
    fillColour(cr, rgb(0x7a2c00));
    // The radius shrinks by as much as the inset grows (2 px here, 5 px for the line below), so
    // the curves stay parallel and an even dark rim shows.
    roundedRect(cr, 10, 10, w - 20, h - 20, r - 2);
    fillVertical(cr, 10, h - 10, rgb(0xffe27a), rgb(0xff6a10));
    roundedRect(cr, 13, 13, w - 26, h - 26, r - 5);
    strokeColour(cr, rgb(0xfff4c0, 0.8), 1.5);
    // The highlight's radius is half its own height, so it is a pill too, lying in the upper part
    // of the button.
    roundedRect(cr, 22, 16, w - 44, h * 0.36, h * 0.18);
    fillVertical(cr, 16, 16 + h * 0.36, rgb(0xffffff, 0.6), rgb(0xffffff, 0.05));
    // The triangle is a fixed 70 px from the left while the label is placed from the middle, so
    // the gap between them changes with the canvas width.
    const double triangleX = 70;
    drawSymbol(canvas, [&](cairo_t* s) { playPath(s, triangleX, h / 2, h * 0.42); });
    drawSymbol(canvas, [&](cairo_t* s) { textPath(s, "PLAY", h * 0.4, w / 2 + 28, h / 2, true); });
}

void paintArrow(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    drawSymbol(canvas, [&](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // The offsets are plain pixels, so the arrow is 40 by 48 px on any canvas. Its tip points
        // left, at c - 20.
        cairo_move_to(cr, c + 20, c - 24);
        cairo_line_to(cr, c - 6, c);
        cairo_line_to(cr, c + 20, c + 24);
        cairo_line_to(cr, c + 8, c + 24);
        cairo_line_to(cr, c - 20, c);
        cairo_line_to(cr, c + 8, c - 24);
        cairo_close_path(cr);
    });
}

void paintRefresh(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    haloOnly(canvas, rgb(0, 0.6), 3, [&](cairo_t* cr) {
        setSource(cr, rgb(0));
        // The dark copy sits 2 px lower than the white one drawn afterwards, so it reads as a
        // shadow beneath it.
        strokeRefresh(cr, c, c + 2, canvas.width(), canvas.width() * 0.1);
    });
    setSource(canvas.cr(), rgb(0xffffff));
    strokeRefresh(canvas.cr(), c, c, canvas.width(), canvas.width() * 0.1);
}

}  // namespace assetbake
