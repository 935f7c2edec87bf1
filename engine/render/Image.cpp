/*
 * Holds decoded pixels, four bytes each, row by row. Decoding picks the codec from the data's
 * leading signature, not from a file name; saving encodes to PNG in memory first, then writes
 * through FileUtils. Failures are reported by the return value.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/JpegDecoder.h"
#include "engine/render/PngCodec.h"

namespace engine {

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

std::optional<Image> Image::decode(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) {
        log("Image: no data to decode");
        return std::nullopt;
    }
    if (PngCodec::hasSignature(data, size)) return PngCodec::decode(data, size);
    if (JpegDecoder::hasSignature(data, size)) return JpegDecoder::decode(data, size);
    log("Image: data is neither PNG nor JPEG");
    return std::nullopt;
}

// A side of exactly kMaxSide passes. The 64-bit parameters let large sizes be compared before they
// are narrowed to int.
bool Image::withinSizeLimit(std::uint64_t width, std::uint64_t height) {
    if (width <= kMaxSide && height <= kMaxSide) return true;
    log("Image: %llu x %llu pixels is over the limit of %d x %d; not decoded", static_cast<unsigned long long>(width),
        static_cast<unsigned long long>(height), kMaxSide, kMaxSide);
    return false;
}

bool Image::saveToPNG(const std::string& path) const {
    if (empty()) {
        log("Image: nothing to save to %s", path.c_str());
        return false;
    }
    const std::vector<std::uint8_t> png = PngCodec::encode(*this);
    // An empty result from the encoder means failure, so no file is written then.
    if (png.empty() || !FileUtils::instance().writeDataToFile(png, path)) {
        log("Image: can't save %s", path.c_str());
        return false;
    }
    return true;
}

Image::Pixel Image::pixelAt(int x, int y) const {
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The caller keeps x and y
    // inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

}  // namespace engine
