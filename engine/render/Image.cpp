/*
 * Converts between encoded image data and packed RGBA8 pixels. Decoding wraps the caller's bytes
 * in an SDL stream, picks the format from the header, loads a surface and copies it into an Image;
 * saving wraps the Image's own pixels in a surface without copying them. A step that fails ends
 * the call with nullopt or false.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies a surface into tightly packed RGBA8 rows.
std::optional<Image> imageFromSurface(SDL_Surface* decoded) {
    // RGBA32 means the byte order R, G, B, A in memory whatever the CPU's endianness, so rows can
    // be copied as they are.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        log("Image: can't convert to RGBA: %s", SDL_GetError());
        return std::nullopt;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // The source advances by SDL's pitch and the destination by exactly width x 4, which drops any
    // row padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(row), source + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return Image(rgba->w, rgba->h, std::move(pixels));
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

std::optional<Image> Image::decode(const std::uint8_t* data, std::size_t size) {
    // SDL takes the stream size as an int, so larger data is refused before the cast below.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        log("Image: no data to decode");
        return std::nullopt;
    }
    if (!sdl::ensureImageLibrary()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return std::nullopt;
    // Both probes put the stream back where it was, so the loader starts at the first byte.
    const char* type = IMG_isPNG(stream) ? "PNG" : IMG_isJPG(stream) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(stream);
        log("Image: data is neither PNG nor JPEG");
        return std::nullopt;
    }
    // The 1 hands the stream to SDL_image, which closes it even on failure; the branch above has
    // to close it itself.
    SurfacePtr decoded(IMG_LoadTyped_RW(stream, 1, type));
    if (!decoded) {
        log("Image: can't decode %s data: %s", type, IMG_GetError());
        return std::nullopt;
    }
    return imageFromSurface(decoded.get());
}

bool Image::saveToPNG(const std::string& path) const {
    if (empty()) {
        log("Image: nothing to save to %s", path.c_str());
        return false;
    }
    if (!sdl::ensureImageLibrary()) return false;
    // SDL only reads the pixels here; the surface does not outlive this call.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _width, _height, 32,
                                                          _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log("Image: can't save %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Image::Pixel Image::pixelAt(int x, int y) const {
    // In an image 10 wide, (3, 2) is pixel 2 x 10 + 3 = 23, so its red byte is at 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

}  // namespace engine
