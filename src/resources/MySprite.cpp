#include "resources/MySprite.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "resources/PackedImage.h"
#include "resources/Res.h"

engine::Texture2D* MySprite::getTexttureCacle(int imageId) {
    Res* res = Res::getInstance();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string key = res->getImg(imageId);
    if (engine::Texture2D* cached = key.empty() ? nullptr : cache.getTextureForKey(key)) return cached;
    if (imageId < 0) return nullptr;
    if (key.empty()) {
        engine::log("MySprite: no image with id %d", imageId);
        return nullptr;
    }
    const DataResZip* entry = res->getZip(imageId);
    if (entry == nullptr || entry->_size == 0) return cache.addImage(key);

    const std::vector<std::uint8_t> bytes = PackedImage::extract(*entry, key);
    if (bytes.empty()) return nullptr;
    const std::optional<engine::Image> image = engine::Image::decode(bytes.data(), bytes.size());
    if (!image) return nullptr;
    return cache.addImage(*image, key);
}
