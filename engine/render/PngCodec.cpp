/*
 * Converts between PNG bytes and Image values, with a libspng context for each call that a smart
 * pointer frees on every way out. Decoding reads the header, tests the size, allocates, decodes
 * the pixels and then reads the chunks that follow them. Encoding builds the file in memory and
 * copies it into a vector.
 */
#include "engine/render/PngCodec.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Large enough for the compressed pixels of a picture at the size limit in one chunk.
constexpr std::size_t kMaxChunkBytes = Image::kMaxBytes + Image::kMaxSide + 1024;
// All ancillary chunks (text, colour profiles, ...) kept while decoding.
constexpr std::size_t kMaxChunkCacheBytes = 4 * 1024 * 1024;

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using ContextPtr = std::unique_ptr<spng_ctx, ContextDeleter>;

ContextPtr makeDecoder(const std::uint8_t* data, std::size_t size) {
    ContextPtr context(spng_ctx_new(0));
    if (!context) return nullptr;
    // A checksum mismatch fails the decode in critical and ancillary chunks alike, instead of the
    // damaged chunk being skipped.
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
    // The context reads from this buffer without copying it, so the bytes must stay valid until
    // decoding is over.
    if (spng_set_png_buffer(context.get(), data, size) != 0) return nullptr;
    return context;
}

std::optional<Image> failed(int error) {
    log("Image: can't decode PNG data: %s", spng_strerror(error));
    return std::nullopt;
}

}  // namespace

bool PngCodec::hasSignature(const std::uint8_t* data, std::size_t size) {
    return size >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), data);
}

std::optional<Image> PngCodec::decode(const std::uint8_t* data, std::size_t size) {
    ContextPtr context = makeDecoder(data, size);
    if (!context) {
        log("Image: can't decode PNG data: no decoder");
        return std::nullopt;
    }
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(context.get(), &header)) return failed(error);
    if (!Image::withinSizeLimit(header.width, header.height)) return std::nullopt;
    std::size_t length = 0;
    // Four bytes a pixel in this format: a 3 x 2 picture needs 24.
    if (const int error = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &length)) return failed(error);
    std::vector<std::uint8_t> pixels(length);
    // The flag applies a tRNS chunk, so transparency stored outside the pixels still ends up in
    // their alpha.
    if (const int error = spng_decode_image(context.get(), pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        return failed(error);
    }
    // Reads on to the end, so that a damaged or cut chunk after the pixels is an error too.
    if (const int error = spng_decode_chunks(context.get())) return failed(error);
    return Image(static_cast<int>(header.width), static_cast<int>(header.height), std::move(pixels));
}

std::vector<std::uint8_t> PngCodec::encode(const Image& image) {
    ContextPtr context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return {};
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.getWidth());
    header.height = static_cast<std::uint32_t>(image.getHeight());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // The first failure is carried through the steps below: each runs only while the error is
    // zero, so the log line names the one that stopped the work.
    int error = spng_set_ihdr(context.get(), &header);
    if (!error) {
        // The pixels are taken as already laid out the way the header describes, so their size
        // must be width * height * 4. Finalizing writes the end of the file, without which the
        // buffer can't be fetched.
        error = spng_encode_image(context.get(), image.getPixels().data(), image.getPixels().size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    }
    std::size_t length = 0;
    void* buffer = error ? nullptr : spng_get_png_buffer(context.get(), &length, &error);
    if (!buffer) {
        log("Image: can't encode PNG data: %s", spng_strerror(error));
        return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t> png(bytes, bytes + length);
    std::free(buffer);  // the buffer is the caller's, made with libspng's default allocator (malloc)
    return png;
}

}  // namespace engine
