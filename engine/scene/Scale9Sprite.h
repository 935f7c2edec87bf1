#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

// A nine-patch: an area of a texture cut by the cap insets into corners that keep their size,
// edges that stretch along one axis and a centre that stretches along both, filling the content
// size. The cap insets are the centre rectangle, in texels relative to the area's top-left corner;
// an empty one means the middle third each way. A content size smaller than the corners shrinks
// them proportionally. Anchor at the centre, like a sprite.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // The whole file (through TextureCache); null when it cannot be loaded.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& area, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    // The sprite's texture; `area` empty means the sprite's texture rectangle.
    static Scale9Sprite* createWithSprite(Sprite* sprite, const Rect& area, const Rect& capInsets);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& area, const Rect& capInsets);
    bool initWithSprite(Sprite* sprite, const Rect& area, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
    const Rect& getCapInsets() const { return _capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return _contentSize; }
    // The area's size.
    Size getOriginalSize() const { return _area.size; }
    Texture2D* getTexture() const { return _texture.get(); }

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite();

private:
    RefPtr<Texture2D> _texture;
    Rect _area;
    Rect _capInsets;
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
