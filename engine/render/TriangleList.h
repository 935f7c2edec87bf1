#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Texture coordinates of a quad: 0..1, v = 0 at the texture's top row.
struct UvRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// Triangles gathered in design space for the renderer; submitted in as few drawTriangles calls as
// 16-bit indices allow.
class TriangleList {
public:
    // `local` in node space (y up), mapped through `toWorld`.
    void addQuad(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, Color4B color);
    // Corners already in design space.
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void submit(Renderer& renderer, Texture2D* texture, BlendMode blend) const;
    void clear();
    bool empty() const { return _indices.empty(); }

private:
    void startChunkIfFull(std::size_t extraVertices);

    struct Chunk {
        std::size_t firstVertex, firstIndex;
    };
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;  // relative to their chunk's first vertex
    std::vector<Chunk> _chunks;
};

// One quad straight to the renderer, without gathering (the common case of sprites and labels).
void drawQuad(Renderer& renderer, const AffineTransform& toWorld, const Rect& local, const UvRect& uv, Color4B color,
              Texture2D* texture, BlendMode blend);

// The colour a node draws in: its displayed colour and opacity.
Color4B displayedColor4B(const Color3B& color, std::uint8_t opacity);
// `color` modulated by a node's displayed colour and opacity.
Color4B modulate(Color4B color, const Color3B& by, std::uint8_t opacity);

}  // namespace engine
