/*
 * Builds textures from raw RGBA bytes, decoded images or encoded data, with all three factories
 * ending in createWithRGBA, which checks the byte count before anything is allocated. The
 * constructor then scans the pixels once, so opacity and the visible rectangle are ready for every
 * later draw. The id taken there is the one the destructor reports to TextureLifetime.
 */
#include "engine/render/Texture2D.h"

#include <atomic>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureLifetime.h"
#include "engine/render/VisibleTexels.h"

namespace engine {
namespace {

std::uint64_t nextTextureId() {
    // Relaxed order is enough, as an id only has to be unique; the first one is 1.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool allOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

}  // namespace

// Members initialise in declaration order, so _pixels must stay declared ahead of _opaque and
// _visibleRect, which read it.
Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)), _opaque(allOpaque(_pixels)),
      _visibleRect(_opaque ? Rect(0, 0, static_cast<float>(width), static_cast<float>(height))
                           : visibleTexels(_pixels, width, height)),
      _id(nextTextureId()) {}

Texture2D::~Texture2D() { TextureLifetime::instance().textureDestroyed(_id); }

Texture2D* Texture2D::createWithRGBA(int width, int height, std::vector<std::uint8_t> pixels) {
    // Widened before multiplying so large sides don't overflow int; 2 x 2 needs exactly 16 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("Texture2D: %d x %d RGBA needs %lld bytes, got %zu", width, height,
            static_cast<long long>(width) * height * 4, pixels.size());
        return nullptr;
    }
    return handOut(new (std::nothrow) Texture2D(width, height, std::move(pixels)));
}

Texture2D* Texture2D::createWithImage(Image image) {
    const int width = image.getWidth(), height = image.getHeight();
    return createWithRGBA(width, height, std::move(image).takePixels());
}

Texture2D* Texture2D::createWithImageData(const std::uint8_t* data, std::size_t size) {
    std::optional<Image> image = Image::decode(data, size);
    return image ? createWithImage(std::move(*image)) : nullptr;
}

}  // namespace engine
