/*
 * Draws the content rectangle as one untextured quad. Each way of creating a layer ends in
 * initWithColor(color), which keeps the colour in the node's own colour and opacity, so fades and
 * inherited tints apply without further state.
 */
#include "engine/scene/LayerColor.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/render/TriangleList.h"

namespace engine {

LayerColor* LayerColor::create() { return handOut(new (std::nothrow) LayerColor(), &LayerColor::init); }

LayerColor* LayerColor::create(const Color4B& color) {
    return handOut(new (std::nothrow) LayerColor(), [&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return handOut(new (std::nothrow) LayerColor(),
                   [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The call is qualified because LayerColor::init() itself leads here; a virtual call would
    // recurse.
    if (!Layer::init()) return false;  // the design size
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    // Has to follow initWithColor(), whose Layer::init() sets the full design size and would
    // overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Drawn even when transparent: as a stencil without an alpha test it still covers its area.
    if (_contentSize.width <= 0 || _contentSize.height <= 0) return;
    drawQuad(renderer, nodeToWorld, Rect(Vec2(), _contentSize), UvRect{},
             displayedColor4B(_displayedColor, _displayedOpacity), nullptr, _blend);
}

}  // namespace engine
