/*
 * Creates textured rectangles and draws each as a single quad. The factories that take a file,
 * texture or frame meet in createWithTexture, where a null texture ends creation. Changes to the
 * texture rectangle go through setTextureRect, which keeps the content size in step, and draw maps
 * that rectangle onto the content size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

// Settles the reference from new: released on failure, autoreleased on success, so the caller owns
// nothing unless it retains the sprite.
Sprite* finishCreate(Sprite* sprite, bool initialised) {
    if (!initialised) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite* Sprite::create() {
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->init());
}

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
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->initWithTexture(texture, rect));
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
    // The content size decides the quad, so a 32 by 32 rectangle with the content size set to 64
    // by 64 afterwards is drawn at double size.
    if (size.width <= 0 || size.height <= 0) return;
    UvRect uv;
    if (_texture) {
        const Size texels = _texture->getContentSize();
        // Texels become fractions of the texture: a rectangle from x 64 to 96 in a texture 256
        // wide gives u from 0.25 to 0.375.
        uv = {_textureRect.getMinX() / texels.width, _textureRect.getMinY() / texels.height,
              _textureRect.getMaxX() / texels.width, _textureRect.getMaxY() / texels.height};
    }
    drawQuad(renderer, nodeToWorld, Rect(Vec2(), size), uv, displayedColor4B(_displayedColor, _displayedOpacity),
             _texture.get(), _blend);
}

}  // namespace engine
