#include "engine/scene/Sprite.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

}  // namespace

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite* Sprite::create() { return handOut(new (std::nothrow) Sprite(), &Sprite::init); }

Sprite* Sprite::create(const std::string& file) {
    // A failed load arrives as a null texture, which createWithTexture turns into a null sprite.
    return createWithTexture(TextureCache::getInstance().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) { return createWithTexture(texture, wholeTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return handOut(new (std::nothrow) Sprite(), &Sprite::initWithTexture, texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    _texture = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    // The rectangle is replaced only when neither side has extent. Otherwise a texture of another
    // size is shown through the old texel rectangle.
    if (_textureRect.size.width <= 0 && _textureRect.size.height <= 0) setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& file) {
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) {
        _texture = texture;
        setTextureRect(wholeTexture(texture));
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _texture = frame->getTexture();
    setTextureRect(frame->getRect());
}

// Makes a new autoreleased frame on every call, and returns null while the sprite has no texture.
SpriteFrame* Sprite::getSpriteFrame() const { return SpriteFrame::createWithTexture(_texture.get(), _textureRect); }

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rectangle, not the frame's address, so a separately created but equal
    // frame also counts as displayed.
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _textureRect;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = _contentSize;
    if (size.width <= 0 || size.height <= 0) return;
    const Color4B color = displayedColor4B(_displayedColor, _displayedOpacity);
    const bool hasArea = _textureRect.size.width > 0 && _textureRect.size.height > 0;
    // Turned or mirrored quads stay whole: the software rasteriser draws them as triangles and
    // samples a smaller one up to a texel off, while it copies an upright one as a rectangle.
    const bool upright = nodeToWorld.b == 0 && nodeToWorld.c == 0 && nodeToWorld.a > 0 && nodeToWorld.d > 0;
    if (!_texture || !hasArea || !upright || renderer.coversTransparentTexels()) {
        drawQuad(renderer, nodeToWorld, Rect(Vec2(), size), uvOf(_textureRect), color, _texture.get(), _blend);
        return;
    }
    // Texels that cannot show are left out: large sprites with soft edges cost far fewer pixels.
    const Rect shown = _textureRect.intersection(_texture->getVisibleRect());
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    const float unitsPerTexelX = size.width / _textureRect.size.width;
    const float unitsPerTexelY = size.height / _textureRect.size.height;
    // Texel rows go down, node space goes up.
    const Rect local((shown.getMinX() - _textureRect.getMinX()) * unitsPerTexelX,
                     size.height - (shown.getMaxY() - _textureRect.getMinY()) * unitsPerTexelY,
                     shown.size.width * unitsPerTexelX, shown.size.height * unitsPerTexelY);
    drawQuad(renderer, nodeToWorld, local, uvOf(shown), color, _texture.get(), _blend);
}

UvRect Sprite::uvOf(const Rect& texels) const {
    if (!_texture) return {};
    const Size whole = _texture->getContentSize();
    return {texels.getMinX() / whole.width, texels.getMinY() / whole.height, texels.getMaxX() / whole.width,
            texels.getMaxY() / whole.height};
}

}  // namespace engine
