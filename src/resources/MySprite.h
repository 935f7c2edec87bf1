#pragma once
#include <span>

#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"

namespace engine {
class Scale9Sprite;
class Sprite;
class SpriteFrame;
class Texture2D;
}  // namespace engine

// The one way sprites, sprite frames and nine-patch sprites are made from image ids. An image
// that cannot be had gives an empty sprite (no texture, size 0), never null. Main thread only.
class MySprite {
public:
    // The texture of an image id: from the texture cache under the image's path, else decoded
    // from the resource pack (header restored) or, for an id without packed bytes, loaded from the
    // plain path. Null when there is no such image or it does not decode.
    static engine::Texture2D* getTexttureCacle(int imageId);
    // Decodes these images on the texture cache's worker thread and caches them as they arrive,
    // so that a screen made later finds them ready. Images already cached or on their way are
    // skipped; one asked for before it arrives is decoded there and then, as without this call.
    static void decodeAhead(std::span<const int> imageIds);

    // Autoreleased, like every engine factory.
    static engine::Sprite* create(int imageId);
    // Shows `rect` (texels, origin top left) of the image.
    static engine::Sprite* create(int imageId, const engine::Rect& rect);
    // Null when the image cannot be had.
    static engine::SpriteFrame* createSpriteFrame(int imageId, const engine::Rect& rect);
    // A nine-patch over the whole image.
    static engine::Scale9Sprite* createUiScale(const engine::Rect& capInsets, int imageId);
    static engine::Scale9Sprite* createUiScale(int imageId, const engine::Rect& area, const engine::Rect& capInsets);
    // The image's texture and the whole of it as the texture rectangle (empty without a texture).
    static void setTexture(engine::Sprite* sprite, int imageId);
};

// MySprite::create(imageId), rescaled with Util::reScaleSprite when `rescale`, placed at `position`.
engine::Sprite* createSpriteAt(int imageId, const engine::Vec2& position, bool rescale);
