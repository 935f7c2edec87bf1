/*
 * Drawing helpers on top of cairo: colour arithmetic, path builders, fills and strokes, and soft
 * light effects. A path builder leaves its shape as the context's current path, and a fill or
 * stroke then paints and clears it unless `keep` is set. Halos take another route: the shape is
 * drawn on a scratch canvas, blurred there, and used as a mask through which colour is painted on
 * the real canvas.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Fonts.h"

namespace assetbake {

Rgba rgb(std::uint32_t hex, double alpha) {
    // 0xFF8000 gives red 1.0, green 128 / 255 (about 0.5) and blue 0.
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

// Linear blend in which t = 0 gives `from` and t = 1 gives `to`; t is not clamped, so values
// outside 0..1 overshoot.
Rgba mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba withAlpha(Rgba colour, double alpha) {
    colour.a = alpha;
    return colour;
}

// The white target carries the colour's own alpha, so blending changes the shade but not the
// opacity. `darker` does the same with black.
Rgba lighter(Rgba colour, double t) { return mix(colour, {1, 1, 1, colour.a}, t); }
Rgba darker(Rgba colour, double t) { return mix(colour, {0, 0, 0, colour.a}, t); }

void setSource(cairo_t* cr, Rgba colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

void addStop(cairo_pattern_t* pattern, double offset, Rgba colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 40 by
    // 10 box with radius 8 uses 5.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Only the corners are drawn explicitly. Cairo joins each arc to the end of the previous one
    // with a straight line, which forms the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circlePath(cr, 0, 0, 1);
    // Cairo transforms path points as they are added, so the ellipse survives the restore, and a
    // later stroke has an even width instead of a stretched one.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first tip at the top, as y grows downwards. Tips and
        // notches alternate: 5 points give 10 vertices, 36 degrees apart.
        const double angle = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void textPath(cairo_t* cr, const std::string& text, double size, double cx, double cy, bool bold, bool italic) {
    cairo_set_font_face(cr, paintFont(bold, italic));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_new_path(cr);
    // The bearings lead from the text origin to the ink, so they are subtracted as well. With cx =
    // 50, bearing 2 and width 20 the origin is 38, and the ink runs from 40 to 60.
    cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2, cy - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, text.c_str());
}

void fillColour(cairo_t* cr, Rgba colour, bool keep) {
    setSource(cr, colour);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool keep) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(pattern, 0, top);
    addStop(pattern, 1, bottom);
    cairo_set_source(cr, pattern);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to its source, so only the local one is released here.
    cairo_pattern_destroy(pattern);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer, bool keep) {
    // Beyond `radius` the fill continues in the outer colour, because cairo gradients extend their
    // end stops by default.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(pattern, 0, inner);
    addStop(pattern, 1, outer);
    cairo_set_source(cr, pattern);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void strokeColour(cairo_t* cr, Rgba colour, double width, bool keep) {
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    // Round joins keep sharp corners, such as star tips, from growing long mitre spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(pattern, 0, colour);
    // The light falls off quickly at first and then slowly: alpha 0.8 drops to 0.44 at a quarter
    // of the radius and 0.12 at 0.6. The colour itself stays the same out to the edge, where only
    // alpha reaches 0.
    addStop(pattern, 0.25, withAlpha(colour, colour.a * 0.55));
    addStop(pattern, 0.6, withAlpha(colour, colour.a * 0.15));
    addStop(pattern, 1, withAlpha(colour, 0));
    cairo_set_source(cr, pattern);
    circlePath(cr, cx, cy, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void ellipseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling turns the unit glow into an ellipse. Neither radius may be 0, since cairo rejects a
    // matrix it cannot invert and leaves the context in an error state.
    cairo_scale(cr, rx, ry);
    glow(cr, 0, 0, 1, colour);
    cairo_restore(cr);
}

namespace {

// One box pass along rows (step 1) or columns (step = stride in pixels) of premultiplied channels.
void boxPass(std::vector<std::uint32_t>& pixels, int lines, int length, int lineStep, int step, int radius) {
    std::vector<std::uint32_t> line(static_cast<size_t>(length));
    const int window = radius * 2 + 1;
    for (int l = 0; l < lines; ++l) {
        const size_t base = static_cast<size_t>(l) * static_cast<size_t>(lineStep);
        for (int i = 0; i < length; ++i) {
            // Works from a copy, because results are written over pixels that the sliding window
            // still has to subtract later.
            line[static_cast<size_t>(i)] = pixels[base + static_cast<size_t>(i) * static_cast<size_t>(step)];
        }
        int sums[4] = {0, 0, 0, 0};
        auto add = [&](int index, int sign) {
            // Positions outside the line add nothing, but the divisor stays the full window, so
            // shapes fade towards the border as if surrounded by transparency.
            if (index < 0 || index >= length) {
                return;
            }
            const std::uint32_t p = line[static_cast<size_t>(index)];
            for (int c = 0; c < 4; ++c) {
                sums[c] += sign * static_cast<int>((p >> (c * 8)) & 0xFF);
            }
        };
        // Loads all but the last pixel of the first window; the loop below adds the leading pixel,
        // writes the average, then drops the trailing one. The cost per pixel therefore does not
        // depend on the radius. With radius 1, the values 0, 90, 0 become 30, 30, 30.
        for (int i = -radius; i < radius; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                out |= static_cast<std::uint32_t>((sums[c] + window / 2) / window) << (c * 8);
            }
            pixels[base + static_cast<size_t>(i) * static_cast<size_t>(step)] = out;
            add(i - radius, -1);
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius < 1) {
        return;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Cairo gives the stride in bytes, while the passes step in 4-byte pixels.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<std::uint32_t> pixels(data, data + static_cast<size_t>(stride) * static_cast<size_t>(height));
    // Each pass uses half the requested radius, as three passes add up to a wider spread: radius 5
    // gives passes of radius 2. The minimum of 1 keeps radius 1 from doing nothing.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, height, width, stride, 1, passRadius);
        boxPass(pixels, width, height, 1, stride, passRadius);
    }
    std::copy(pixels.begin(), pixels.end(), data);
    // Tells cairo that the pixels were changed behind its back, so that it does not use stale
    // cached content.
    cairo_surface_mark_dirty(surface);
}

void haloOnly(Canvas& canvas, Rgba colour, int radius, const std::function<void(cairo_t*)>& shape,
              double strength) {
    Canvas scratch(canvas.width(), canvas.height());
    shape(scratch.cr());
    blurSurface(scratch.surface(), radius);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The mask has one pixel per canvas pixel, so it must be placed without the caller's current
    // transform.
    cairo_identity_matrix(cr);
    // Strength above 1 is reached by painting repeatedly: 2.5 means two full layers and one at
    // half alpha. Zero or less paints nothing.
    for (double left = strength; left > 0; left -= 1.0) {
        setSource(cr, withAlpha(colour, colour.a * std::min(1.0, left)));
        // Only the alpha of the scratch layer counts here, so the colours used by `shape` do not
        // affect the halo.
        cairo_mask_surface(cr, scratch.surface(), 0, 0);
    }
    cairo_restore(cr);
}

void withGlow(Canvas& canvas, Rgba colour, int radius, const std::function<void(cairo_t*)>& shape,
              double strength) {
    // `shape` runs twice, first on a scratch context and then on the canvas, so it must draw the
    // same both times and must not keep the context, which is destroyed with the scratch canvas.
    haloOnly(canvas, colour, radius, shape, strength);
    shape(canvas.cr());
}

}  // namespace assetbake
