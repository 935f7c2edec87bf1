/*
 * Turns quads and triangles into vertices and 16-bit indices for Renderer::drawTriangles. drawQuad
 * sends a single quad directly, while TriangleList collects shapes in shared vectors and cuts them
 * into chunks small enough for the index type. submit makes one draw call per chunk and keeps the
 * data, so a list can be submitted again until clear.
 */
#include "engine/render/TriangleList.h"

#include <array>
#include <limits>
#include <span>

namespace engine {
namespace {

// With 65535 vertices in a chunk the highest index is 65534, which fits in 16 bits.
constexpr std::size_t kMaxChunkVertices = std::numeric_limits<std::uint16_t>::max();

// Multiplies two 0..255 fractions, rounding to nearest: 128 by 128 gives 16511 / 255 = 64, and 255
// leaves the other value unchanged.
std::uint8_t scale(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }


// Corners run bottom left, bottom right, top right, top left. Local y points up while v grows
// downwards, so the lowest y takes uv.bottom.
std::array<Vertex, 4> quadCorners(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, Color4B color) {
    const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
    return {{{toWorld.apply({x0, y0}), color, {uv.left, uv.bottom}},
             {toWorld.apply({x1, y0}), color, {uv.right, uv.bottom}},
             {toWorld.apply({x1, y1}), color, {uv.right, uv.top}},
             {toWorld.apply({x0, y1}), color, {uv.left, uv.top}}}};
}

constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

void drawQuad(Renderer& renderer, const AffineTransform& toWorld, const Rect& local, const UvRect& uv, Color4B color,
              Texture2D* texture, BlendMode blend) {
    const std::array<Vertex, 4> corners = quadCorners(toWorld, local, uv, color);
    renderer.drawTriangles(texture, blend, corners, kQuadIndices);
}

void TriangleList::startChunkIfFull(std::size_t extraVertices) {
    // Counts the whole shape before adding it, so no shape straddles two chunks. After 16383 quads
    // a chunk holds 65532 vertices; four more would make 65536, so a new one starts.
    if (_chunks.empty() || _vertices.size() - _chunks.back().firstVertex + extraVertices > kMaxChunkVertices) {
        _chunks.push_back({_vertices.size(), _indices.size()});
    }
}

void TriangleList::addQuad(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, Color4B color) {
    startChunkIfFull(4);
    // Taken before the corners are appended, so it is the index of the first new vertex within its
    // chunk.
    const auto base = static_cast<std::uint16_t>(_vertices.size() - _chunks.back().firstVertex);
    const std::array<Vertex, 4> corners = quadCorners(toWorld, local, uv, color);
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (std::uint16_t corner : kQuadIndices) _indices.push_back(static_cast<std::uint16_t>(base + corner));
}

void TriangleList::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    startChunkIfFull(3);
    const auto base = static_cast<std::uint16_t>(_vertices.size() - _chunks.back().firstVertex);
    _vertices.insert(_vertices.end(), {a, b, c});
    for (std::uint16_t corner : {0, 1, 2}) _indices.push_back(static_cast<std::uint16_t>(base + corner));
}

void TriangleList::submit(Renderer& renderer, Texture2D* texture, BlendMode blend) const {
    for (std::size_t i = 0; i < _chunks.size(); ++i) {
        const Chunk& chunk = _chunks[i];
        // A chunk ends where the next begins, and the last at the end of the vectors. An empty
        // list has no chunks and draws nothing.
        const std::size_t endVertex = i + 1 < _chunks.size() ? _chunks[i + 1].firstVertex : _vertices.size();
        const std::size_t endIndex = i + 1 < _chunks.size() ? _chunks[i + 1].firstIndex : _indices.size();
        renderer.drawTriangles(texture, blend,
                               std::span(_vertices).subspan(chunk.firstVertex, endVertex - chunk.firstVertex),
                               std::span(_indices).subspan(chunk.firstIndex, endIndex - chunk.firstIndex));
    }
}

void TriangleList::clear() {
    _vertices.clear();
    _indices.clear();
    _chunks.clear();
}

Color4B displayedColor4B(const Color3B& color, std::uint8_t opacity) { return Color4B(color, opacity); }

Color4B modulate(Color4B color, const Color3B& by, std::uint8_t opacity) {
    return {scale(color.r, by.r), scale(color.g, by.g), scale(color.b, by.b), scale(color.a, opacity)};
}

}  // namespace engine
