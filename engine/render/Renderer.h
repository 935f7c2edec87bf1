#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture2D;

// One corner of a triangle, in design coordinates (720 x 1200, y up). Texture coordinates are
// 0..1 with v = 0 at the top row of the texture.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

enum class BlendMode { Alpha, Additive };

// What nodes draw through. Backends: an SDL window, an offscreen software surface (screenshots
// without a display) and a null backend that accepts and discards everything (tests, headless).
// Consecutive calls with the same texture and blend mode are batched by the backend.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;

    // `texture` null draws plain colour. `indices` index into `vertices`, three per triangle.
    virtual void drawTriangles(Texture2D* texture, BlendMode blend, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices) = 0;

    // Masking: draw the stencil between beginStencil and beginMaskedContent; content drawn until
    // endStencil shows only where the stencil's alpha exceeds `alphaThreshold` (or only where it
    // does not, when `inverted`). A threshold of 1 or more tests no alpha: every pixel the stencil
    // covers counts, even a transparent one. Stencils nest.
    virtual void beginStencil(float alphaThreshold, bool inverted) = 0;
    // True while drawing a stencil that tests no alpha: then a draw's transparent texels count too,
    // so it must keep its whole geometry.
    virtual bool coversTransparentTexels() const { return false; }
    virtual void beginMaskedContent() = 0;
    virtual void endStencil() = 0;

    // Clipping (scissor): until the matching popClipRect, draws show only inside `rect`, an
    // axis-aligned rectangle in design space, and inside every clip pushed before it. Clips nest.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    // The intersection of the pushed rectangles; nullopt while none is pushed.
    std::optional<Rect> getClipRect() const;

    // Size of the frame in pixels.
    virtual Size getFrameSize() const = 0;

    // The design space that vertices are given in; it is stretched onto the frame per axis.
    virtual void setDesignSize(const Size& size) { _designSize = size; }
    const Size& getDesignSize() const { return _designSize; }

    // The last finished frame's pixels, for screenshots; nullopt where nothing is drawn.
    virtual std::optional<Image> readFrame() { return std::nullopt; }

protected:
    // Called before the clip changes, so a backend can flush what it batched under the old one.
    virtual void willChangeClip() {}

    Size _designSize{720, 1200};

private:
    std::vector<Rect> _clips;  // each entry already intersected with the ones below it
};

}  // namespace engine
