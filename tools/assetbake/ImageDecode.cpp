/*
 * Turns the bytes of a whole image file into a cairo surface. decodeImage picks the decoder by the
 * leading bytes. PNG data streams through a read callback into cairo after a size check, while
 * JPEG data goes through decodeJpeg and is repacked into cairo's pixel layout. Failures along
 * either path leave as Failure without a file name, since only bytes are passed in.
 */
#include "ImageDecode.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Failure.h"
#include "ImageHeader.h"
#include "Jpeg.h"

namespace assetbake {

namespace {

// Read cursor for cairo's callback. It borrows the bytes, so they must outlive the decode call.
struct ReadState {
    const Bytes* bytes;
    size_t position;
};

cairo_status_t readFromBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* state = static_cast<ReadState*>(closure);
    // Position never passes the size, so the subtraction can't wrap. A short remainder is an
    // error, not a partial read.
    if (state->bytes->size() - state->position < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, state->bytes->data() + state->position, length);
    state->position += length;
    return CAIRO_STATUS_SUCCESS;
}

// The size in the IHDR chunk, which a PNG file must begin with: checked before cairo allocates.
void checkPngSize(const Bytes& bytes) {
    if (bytes.size() < 24) return;  // too short to decode; cairo says so
    // Big-endian read. Width sits at 16, after the 8-byte signature, chunk length and chunk type;
    // 00 00 02 D0 gives 720.
    const auto side = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    if (side(16) > kMaxPictureSide || side(20) > kMaxPictureSide) {
        throw Failure("a PNG of " + std::to_string(side(16)) + " x " + std::to_string(side(20)) +
                      " pixels is over the limit of 4096 x 4096");
    }
}

SurfacePtr decodePng(const Bytes& bytes) {
    checkPngSize(bytes);
    ReadState state{&bytes, 0};
    SurfacePtr surface(cairo_image_surface_create_from_png_stream(readFromBytes, &state));
    // Cairo reports failure through an error surface rather than null, so the status has to be
    // asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw Failure(std::string("not a decodable PNG: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return surface;
}

SurfacePtr surfaceFromRgb(const RgbImage& image) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw Failure(std::string("can't hold the JPEG's pixels: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* in = image.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 3;
        for (int x = 0; x < image.width; ++x) {
            // RGB24 pixels are native-endian 32-bit words: 12 34 56 becomes 0xFF123456.
            row[x] = 0xFF000000u | (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
            in += 3;
        }
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

SurfacePtr decodeImage(const Bytes& bytes) {
    if (bytes.size() >= 8 && std::equal(kPngHeader.begin(), kPngHeader.begin() + 8, bytes.begin())) {
        return decodePng(bytes);
    }
    // Only the SOI marker is tested, so JPEGs without the loader's exact header decode too.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        return surfaceFromRgb(decodeJpeg(bytes));
    }
    throw Failure("neither a PNG nor a JPEG file");
}

}  // namespace assetbake
