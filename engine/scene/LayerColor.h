#pragma once
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

// A solid rectangle: its colour and opacity are the node's colour and opacity, its size the
// content size (the design size unless given).
class LayerColor : public Layer {
public:
    // Transparent black.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;

private:
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
