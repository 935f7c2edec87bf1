#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A textured rectangle: the texture rectangle (texels, origin top left) sets the content size; the
// anchor is the centre. Drawn tinted by the displayed colour and opacity. Without a texture it
// draws a plain rectangle of its colour.
class Sprite : public Node {
public:
    static Sprite* create();
    // Through TextureCache; null (logged by the cache) when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null for a null texture or frame.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Keeps the texture rectangle, except that a sprite without one gets the whole texture.
    virtual void setTexture(Texture2D* texture);
    // The file's texture and the whole of it as the rectangle; a file that cannot be loaded
    // leaves the sprite as it was.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }
    // Also sets the content size to the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // A frame of what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();

private:
    // Texture coordinates of a rectangle of this sprite's texture.
    UvRect uvOf(const Rect& texels) const;

    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
