#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Accepts and discards everything: headless runs and tests that need no pixels.
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(const Size& frameSize = {720, 1200}) : _frameSize(frameSize) {}

    void beginFrame(const Color4B&) override {}
    void endFrame() override {}
    void drawTriangles(Texture2D*, BlendMode, std::span<const Vertex>, std::span<const std::uint16_t>) override {}
    void beginStencil(float, bool) override {}
    void beginMaskedContent() override {}
    void endStencil() override {}

    Size getFrameSize() const override { return _frameSize; }
    void setFrameSize(const Size& size) { _frameSize = size; }

private:
    Size _frameSize;
};

}  // namespace engine
