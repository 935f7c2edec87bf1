#include "engine/scene/SpriteFrame.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return handOut(new (std::nothrow) SpriteFrame(texture, rect));
}

}  // namespace engine
