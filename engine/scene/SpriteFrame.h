#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture (in texels, origin at the top-left corner), as sprites and frame
// animations show it.
class SpriteFrame : public Ref {
public:
    // The texture comes from TextureCache; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    Size getOriginalSize() const { return _rect.size; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect) : _texture(texture), _rect(rect) {}

    RefPtr<Texture2D> _texture;
    Rect _rect;
};

}  // namespace engine
