/*
 * Owns a cairo image surface and its context, and turns the finished drawing into PNG bytes or
 * plain RGB rows. Both exports flush the surface first, so that pending drawing has reached the
 * pixels before they are read.
 */
#include "Canvas.h"

#include "Failure.h"

namespace assetbake {

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    // Cairo returns an object in an error state, not null, and a context made on a failed surface
    // takes over its error, so this one test covers both calls.
    if (cairo_status(_cr) != CAIRO_STATUS_SUCCESS) {
        throw Failure("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    }
    // Outline text and gradients are wanted smooth and identical on every run: no hinting.
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey antialiasing keeps the coloured fringes of subpixel rendering out of the images.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(_cr, options);
    cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

namespace {

// Cairo hands over the PNG in pieces, so each call appends to the buffer passed as `closure`.
cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes Canvas::encodePng() const {
    cairo_surface_flush(_surface);
    Bytes bytes;
    if (cairo_surface_write_to_png_stream(_surface, appendToBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw Failure("PNG encoding failed");
    }
    return bytes;
}

Bytes Canvas::rgbPixels() const {
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    Bytes rgb;
    rgb.reserve(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 3);
    for (int y = 0; y < _height; ++y) {
        // Rows are found through the stride, since cairo may pad them beyond the visible width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < _width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            for (int shift : {16, 8, 0}) {
                std::uint32_t channel = (pixel >> shift) & 0xFF;
                // Undoes the premultiplication with rounding: channel 64 at alpha 128 becomes (64
                // * 255 + 64) / 128 = 128. Opaque pixels need no change, and alpha 0 is left out
                // to avoid dividing by zero.
                if (alpha != 0 && alpha != 255) {
                    channel = (channel * 255 + alpha / 2) / alpha;
                }
                rgb.push_back(static_cast<std::uint8_t>(channel > 255 ? 255 : channel));
            }
        }
    }
    return rgb;
}

}  // namespace assetbake
