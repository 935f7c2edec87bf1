// Panels, nine-patch boxes and framework buttons. Nine-patch images keep their corners inside the cap
// insets the dialogs use and a flat middle, so they stretch cleanly.
#include <cmath>

#include "Draw.h"
#include "Painters.h"
#include "Symbols.h"

namespace assetbake {

namespace {

// A flat-centred box for nine-patch use: rim, fill, and a thin inner highlight along the top only.
void ninePatchBox(Canvas& canvas, double radius, Rgba rim, Rgba fill, Rgba highlight, double rimWidth) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, radius);
    fillColour(cr, rim);
    // The rim is what is left of the first box around this one, so a translucent fill would let
    // the rim colour through. With a rim width of 3 about 2.5 px stay visible, and the radius
    // drops from 12 to 10.2 to follow the outer curve.
    roundedRect(cr, rimWidth, rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, radius - rimWidth * 0.6);
    fillColour(cr, fill);
    // The line covers only the straight part between the corners, so stretching the middle
    // lengthens it without bending its ends.
    cairo_move_to(cr, radius, rimWidth + 1);
    cairo_line_to(cr, w - radius, rimWidth + 1);
    strokeColour(cr, highlight, 1.0);
}

// A gloss pill button for the download offer.
void downloadButton(Canvas& canvas, bool pressed) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The pressed pill is 4 px smaller on each side, with a weaker halo, darker colours and no
    // gloss. At h = 100 its end radius is 38 instead of 42.
    const double inset = pressed ? 12 : 8;
    const double r = (h - 2 * inset) / 2;
    haloOnly(canvas, rgb(0x46ff9a, pressed ? 0.4 : 0.7), 10, [&](cairo_t* s) {
        roundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, r);
        fillColour(s, rgb(0));
    });
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    fillColour(cr, rgb(0x064a22));
    roundedRect(cr, inset + 2, inset + 2, w - 2 * inset - 4, h - 2 * inset - 4, r - 2);
    fillVertical(cr, inset, h - inset, pressed ? rgb(0x2fbf6a) : rgb(0x7dffb0), pressed ? rgb(0x0b6e34) : rgb(0x14a650));
    if (!pressed) {
        roundedRect(cr, inset + 16, inset + 5, w - 2 * inset - 32, h * 0.3, h * 0.15);
        fillVertical(cr, inset + 5, inset + 5 + h * 0.3, rgb(0xffffff, 0.55), rgb(0xffffff, 0.04));
    }
    // Since r is (h - 2 * inset) / 2, this comes to h / 2 + 10 in both states, so the arrow stays
    // put when the button is pressed.
    const double arrowX = inset + r + 10;
    drawSymbol(canvas, [&](cairo_t* s) {
        // The callback only lays down the outline; drawSymbol does the painting, here and for the
        // label. At h = 100 the arrow runs from y = 30 to 70, with a shaft 14 wide and a head 34
        // wide.
        const double a = h * 0.2;
        cairo_new_sub_path(s);
        cairo_move_to(s, arrowX - a * 0.35, h / 2 - a);
        cairo_line_to(s, arrowX + a * 0.35, h / 2 - a);
        cairo_line_to(s, arrowX + a * 0.35, h / 2);
        cairo_line_to(s, arrowX + a * 0.85, h / 2);
        cairo_line_to(s, arrowX, h / 2 + a);
        cairo_line_to(s, arrowX - a * 0.85, h / 2);
        cairo_line_to(s, arrowX - a * 0.35, h / 2);
        cairo_close_path(s);
    });
    // The label sits right of the middle to make room for the arrow. It follows r, so it moves
    // slightly left when pressed.
    drawSymbol(canvas, [&](cairo_t* s) { textPath(s, "DOWNLOAD", h * 0.3, w / 2 + r * 0.45, h / 2, true); });
}

// The framework's one button face, the same on every size of image: a flat middle (the rows and
// columns a nine-patch stretches), the light top edge and the shade at the bottom inside the caps,
// and a clear band above and below, so that a button sits clear of the edge of a dialog that holds
// it close. Every button image is this face, so the dialogs share one look.
struct ButtonColours {
    Rgba rim, face, highlight, shade;
};
constexpr double kButtonClearRows = 5;
constexpr double kButtonRadius = 5;

void buttonFace(Canvas& canvas, const ButtonColours& colours) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double top = kButtonClearRows, bottom = canvas.height() - kButtonClearRows;
    roundedRect(cr, 0.5, top, w - 1, bottom - top, kButtonRadius);
    fillColour(cr, colours.rim);
    roundedRect(cr, 1.5, top + 1, w - 3, bottom - top - 2, kButtonRadius - 1);
    fillColour(cr, colours.face);
    cairo_rectangle(cr, kButtonRadius, top + 1, w - 2 * kButtonRadius, 1.5);
    fillColour(cr, colours.highlight);
    cairo_rectangle(cr, kButtonRadius, bottom - 2.5, w - 2 * kButtonRadius, 1.5);
    fillColour(cr, colours.shade);
}

const ButtonColours kButtonUp{rgb(0x123d70), rgb(0x2f80d6), rgb(0x9bd0ff), rgb(0x1c5aa3)};
const ButtonColours kButtonDown{rgb(0x0f3f7a), rgb(0x1f6fc8), rgb(0x1f6fc8), rgb(0x1f6fc8)};

}  // namespace

void paintBlackRound(Canvas& canvas) {
    roundedRect(canvas.cr(), 0, 0, canvas.width(), canvas.height(), 5);
    fillColour(canvas.cr(), rgb(0x05070f, 0.78));
}

void paintBlackDim(Canvas& canvas) {
    // Paints the whole canvas without a path, so there are no corners to keep when the image is
    // stretched.
    setSource(canvas.cr(), rgb(0x000000, 0.75));
    cairo_paint(canvas.cr());
}

// Text box frames: flat fills with their rounded rims inside the 10-texel caps, so a box of any
// size fills to its rim. The box with focus is the bright one, with the dialogs' accent rim; the
// others sit back a little.
void editBoxFrame(Canvas& canvas, Rgba fill, Rgba rim, double rimWidth) {
    cairo_t* cr = canvas.cr();
    const double inset = rimWidth / 2;
    roundedRect(cr, inset, inset, canvas.width() - rimWidth, canvas.height() - rimWidth, 7);
    fillColour(cr, fill, true);
    strokeColour(cr, rim, rimWidth);
}

void paintEditBox(Canvas& canvas) { editBoxFrame(canvas, rgb(0xffffff), rgb(0x2f7fc4), 2.5); }

void paintEditBoxClear(Canvas& canvas) { editBoxFrame(canvas, rgb(0xdde3ee), rgb(0x9aa7ba), 1.5); }

void paintPopup(Canvas& canvas) {
    // Light panel for dark dialog text; corners within 12 px so both inset sets (15 and 20) hold them.
    ninePatchBox(canvas, 12, rgb(0x2f7fc4), rgb(0xf2f6fc), rgb(0xffffff), 3);
}

void paintAcceptButton(Canvas& canvas) { buttonFace(canvas, kButtonUp); }

void paintCancelButton(Canvas& canvas) { buttonFace(canvas, kButtonUp); }

void paintButtonNormal(Canvas& canvas) { buttonFace(canvas, kButtonUp); }

// Flat on purpose: a dialog also cuts its title separator (x 5..25, row 15) out of this image.
void paintButtonPressed(Canvas& canvas) { buttonFace(canvas, kButtonDown); }

void paintDownload(Canvas& canvas) { downloadButton(canvas, false); }
void paintDownloadPressed(Canvas& canvas) { downloadButton(canvas, true); }

void paintSocialButton(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 4, 4, w - 8, h - 8, 14);
    fillVertical(cr, 4, h - 4, rgb(0x5b86e5), rgb(0x2b4fa8), true);
    strokeColour(cr, rgb(0x1a2f66), 2);
    // A neutral "friends" badge: two head-and-shoulders figures on a white tile.
    const double tile = h - 28;
    roundedRect(cr, 14, 14, tile, tile, 8);
    fillColour(cr, rgb(0xffffff));
    const double cx = 14 + tile / 2;
    for (const double dx : {-tile * 0.17, tile * 0.17}) {
        // Starting a new sub-path stops cairo from joining the heads and shoulders with straight
        // lines. The shoulders overlap, each 0.24 of the tile in radius with centres 0.34 apart,
        // but all arcs turn the same way, so the default winding rule fills the overlap instead of
        // cutting a hole.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx, 14 + tile * 0.36, tile * 0.13, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx, 14 + tile * 0.86, tile * 0.24, M_PI, 2 * M_PI);
        cairo_close_path(cr);
    }
    fillColour(cr, rgb(0x3b5fc0));
    // The label is centred 28 px right of the middle to balance the tile on the left.
    drawSymbol(canvas, [&](cairo_t* s) { textPath(s, "Connect", h * 0.34, w / 2 + 28, h / 2, true); });
}

void paintSale(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 8);
    cairo_line_to(cr, w - 6, 8);
    // Pulling the side midpoints in from 6 to 18 cuts a 12 px notch into each end of the ribbon.
    cairo_line_to(cr, w - 18, h / 2);
    cairo_line_to(cr, w - 6, h - 8);
    cairo_line_to(cr, 6, h - 8);
    cairo_line_to(cr, 18, h / 2);
    cairo_close_path(cr);
    fillVertical(cr, 8, h - 8, rgb(0xff5a4e), rgb(0xc4122a), true);
    strokeColour(cr, rgb(0xffd34d), 2.5);
    drawSymbol(canvas, [&](cairo_t* s) { textPath(s, "SALE", h * 0.42, w / 2, h / 2, true); }, rgb(0xfff3b0));
}

void paintVideoPlaceholder(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The box touches the canvas edge, so the outer half of the 2 px stroke falls outside and a 1
    // px border remains.
    roundedRect(cr, 0, 0, w, h, 10);
    fillVertical(cr, 0, h, rgb(0x1b2340), rgb(0x0a0e1c), true);
    strokeColour(cr, rgb(0x3c4a7a), 2);
    circlePath(cr, w / 2, h / 2, h * 0.24);
    fillColour(cr, rgb(0xffffff, 0.16), true);
    strokeColour(cr, rgb(0xffffff, 0.75), 3);
    // The triangle is moved 3 px to the right because its weight lies towards its flat left side,
    // and centred exactly it would look off.
    playPath(cr, w / 2 + 3, h / 2, h * 0.22);
    fillColour(cr, rgb(0xffffff, 0.9));
}

void paintSettingPanel(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double m = 14;
    haloOnly(canvas, rgb(0x38c8ff, 0.8), 12, [&](cairo_t* s) {
        roundedRect(s, m, m, w - 2 * m, h - 2 * m, 34);
        strokeColour(s, rgb(0), 6);
    });
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, 34);
    fillVertical(cr, m, h - m, rgb(0x1b2a5c, 0.97), rgb(0x0a1130, 0.97), true);
    strokeColour(cr, rgb(0x58d6ff), 4);
    // The inner line sits 10 px inside the border; its radius shrinks from 34 to 26 to keep the
    // corners roughly parallel.
    roundedRect(cr, m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 20, 26);
    strokeColour(cr, rgb(0x58d6ff, 0.25), 1.5);
    // A band behind the title (at 80 % of the height, counted from the bottom).
    roundedRect(cr, w * 0.22, h * 0.2 - 42, w * 0.56, 84, 42);
    fillColour(cr, rgb(0x000000, 0.25));
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? m + 40 : w - m - 40;
        circlePath(cr, x, h * 0.2, 5);
        fillColour(cr, rgb(0x58d6ff, 0.8));
    }
}

void paintSpinner(Canvas& canvas) {
    // Nine frames of one quarter turn, clockwise, read row by row; the loader turns the sprite a further
    // quarter after each pass, so frame 0 of the next pass continues where frame 8 stopped.
    // Each frame has a dark round backing, so the wheel reads on any screen it turns over.
    cairo_t* cr = canvas.cr();
    constexpr int kDots = 12;
    for (int frame = 0; frame < 9; ++frame) {
        const double cx = 120.0 * (frame % 3) + 60;
        const double cy = 120.0 * (frame / 3) + 60;
        circlePath(cr, cx, cy, 57);
        fillColour(cr, rgb(0x24324f, 0.95), true);
        strokeColour(cr, rgb(0x6fb8ff, 0.7), 2.5);
        const double turn = frame * (M_PI / 2) / 9;
        for (int d = 0; d < kDots; ++d) {
            const double angle = turn + d * 2 * M_PI / kDots - M_PI / 2;
            const double brightness = static_cast<double>(d + 1) / kDots;
            const double x = cx + 40 * std::cos(angle);
            const double y = cy + 40 * std::sin(angle);
            glow(cr, x, y, 12 * brightness + 2, rgb(0x49d2ff, 0.55 * brightness));
            circlePath(cr, x, y, 3 + 5 * brightness);
            fillColour(cr, mix(rgb(0x2a4d8f, 0.5), rgb(0xe8fbff), brightness));
        }
    }
}

}  // namespace assetbake
