/*
 * Turns image ids into textures and wraps those in sprites, frames and nine-patches. The factories
 * here all go through getTexttureCacle, which asks Res for the image's path and pack entry, and
 * shares textures through the engine's texture cache with the path as key. decodeAhead fills that
 * same cache under the same keys, so a later lookup finds its work. Where no texture comes back,
 * the sprite factories fall back to an empty sprite.
 */
#include "resources/MySprite.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "resources/PackedImage.h"
#include "resources/Res.h"
#include "util/Util.h"

namespace {

// Starts at (0, 0) with the texture's content size; a null texture gives a default Rect, so
// callers need no check of their own.
engine::Rect wholeTextureOf(const engine::Texture2D* texture) {
    return texture ? engine::Rect(engine::Vec2(), texture->getContentSize()) : engine::Rect();
}

// A sprite without a texture gives an empty nine-patch rather than null.
engine::Scale9Sprite* nineOf(engine::Sprite* sprite, const engine::Rect& area, const engine::Rect& capInsets) {
    engine::Scale9Sprite* nine = engine::Scale9Sprite::createWithSprite(sprite, area, capInsets);
    return nine ? nine : engine::Scale9Sprite::create();
}

}  // namespace

namespace {

// Also runs on the texture cache's worker thread, so it works from its arguments alone and must
// not reach for Res or the cache. Empty bytes mean that extract failed and has already logged why;
// key is just the label for that log.
std::optional<engine::Image> decodePacked(const DataResZip& entry, const std::string& key) {
    const std::vector<std::uint8_t> bytes = PackedImage::extract(entry, key);
    if (bytes.empty()) return std::nullopt;
    return engine::Image::decode(bytes.data(), bytes.size());
}

}  // namespace

engine::Texture2D* MySprite::getTexttureCacle(int imageId) {
    Res* res = Res::getInstance();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string& key = res->getImg(imageId);
    // The cache is asked before the pack, so an image already loaded costs no file read or
    // decoding.
    if (engine::Texture2D* cached = key.empty() ? nullptr : cache.getTextureForKey(key)) return cached;
    // A negative id gives null quietly, while an unknown id from 0 up is logged below.
    if (imageId < 0) return nullptr;
    if (key.empty()) {
        engine::log("MySprite: no image with id %d", imageId);
        return nullptr;
    }
    const DataResZip* entry = res->getZip(imageId);
    // Without packed bytes the key doubles as the path of a plain asset.
    if (entry == nullptr || entry->_size == 0) return cache.addImage(key);

    std::optional<engine::Image> image = decodePacked(*entry, key);
    // Nothing is cached on failure, so the next request for this id reads and decodes it again.
    if (!image) return nullptr;
    return cache.addImage(std::move(*image), key);
}

void MySprite::decodeAhead(std::span<const int> imageIds) {
    Res* res = Res::getInstance();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (int imageId : imageIds) {
        const std::string& key = res->getImg(imageId);
        if (key.empty() || cache.getTextureForKey(key)) continue;
        const DataResZip* entry = res->getZip(imageId);
        if (entry == nullptr || entry->_size == 0) {
            // No decoder is passed here: the image is a plain asset, found by its path.
            cache.addImageAsync(key, nullptr);
            continue;
        }
        // The worker gets copies: the pack's tables belong to the main thread.
        cache.addImageAsync(key, [entry = *entry, key] { return decodePacked(entry, key); }, nullptr);
    }
}

engine::Sprite* MySprite::create(int imageId) {
    engine::Texture2D* texture = getTexttureCacle(imageId);
    return texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
}

engine::Sprite* MySprite::create(int imageId, const engine::Rect& rect) {
    engine::Texture2D* texture = getTexttureCacle(imageId);
    return texture ? engine::Sprite::createWithTexture(texture, rect) : engine::Sprite::create();
}

// Unlike the sprite factories this has no fallback of its own: a null texture is handed on to
// createWithTexture.
engine::SpriteFrame* MySprite::createSpriteFrame(int imageId, const engine::Rect& rect) {
    return engine::SpriteFrame::createWithTexture(getTexttureCacle(imageId), rect);
}

engine::Scale9Sprite* MySprite::createUiScale(const engine::Rect& capInsets, int imageId) {
    engine::Sprite* sprite = create(imageId);
    // The sprite is used unchecked because create(imageId) answers a missing texture with an empty
    // sprite.
    return nineOf(sprite, wholeTextureOf(sprite->getTexture()), capInsets);
}

engine::Scale9Sprite* MySprite::createUiScale(int imageId, const engine::Rect& area, const engine::Rect& capInsets) {
    return nineOf(create(imageId), area, capInsets);
}

void MySprite::setTexture(engine::Sprite* sprite, int imageId) {
    engine::Texture2D* texture = getTexttureCacle(imageId);
    sprite->setTexture(texture);
    // The rectangle is set anew because the new image may differ in size from the old one.
    sprite->setTextureRect(wholeTextureOf(texture));
}

engine::Sprite* createSpriteAt(int imageId, const engine::Vec2& position, bool rescale) {
    engine::Sprite* sprite = MySprite::create(imageId);
    // Rescaling comes before placing, and position is used as given, not scaled.
    if (rescale) Util::reScaleSprite(sprite);
    sprite->setPosition(position);
    return sprite;
}
