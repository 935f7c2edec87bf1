/*
 * Fills the content box with one colour. Each create overload runs an init and passes the result
 * to finishCreate. The inits build on one another: the sized one runs the plain one, which runs
 * Layer's. The given colour is split into the node's colour and opacity, and draw() paints the
 * displayed values, so cascading parents tint and fade the rectangle.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/TriangleList.h"

namespace engine {
namespace {

// A failed init gives up the reference from `new`; otherwise the autorelease pool takes it over.
LayerColor* finishCreate(LayerColor* layer, bool initialised) {
    if (!initialised) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

}  // namespace

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor;
    return finishCreate(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor;
    return finishCreate(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor;
    return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;  // the design size
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    // Set after the plain init, which leaves the design size here.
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
