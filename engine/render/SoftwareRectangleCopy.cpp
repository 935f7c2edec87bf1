/*
 * Decides whether two index triples draw an upright, single-coloured rectangle, and if so returns
 * its corners in a fixed order. The shared corners are found first, then the bounding box is built
 * and each of its corners matched to a vertex. Only after that can the diagonal, colour, fill mode
 * and texture direction be tested, since those tests rely on the sorted corners. The first test
 * that fails ends the work with an empty result. Nothing is kept between calls.
 */
#include "engine/render/SoftwareRectangleCopy.h"

#include <algorithm>

namespace engine {
namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool contains(std::span<const int, 3> triangle, int index) {
    return std::find(triangle.begin(), triangle.end(), index) != triangle.end();
}

bool hasRepeat(std::span<const int, 3> t) { return t[0] == t[1] || t[1] == t[2] || t[0] == t[2]; }

// The four distinct indices of two triangles that share two corners, or nothing.
std::optional<std::array<int, 4>> distinctCorners(std::span<const int, 3> first, std::span<const int, 3> second) {
    // A repeated index would be counted twice below: (0, 0, 3) against (0, 1, 2) gives a count of
    // 2 with only one corner in common.
    if (hasRepeat(first) || hasRepeat(second)) return std::nullopt;
    std::array<int, 4> corners{first[0], first[1], first[2], 0};
    int shared = 0;
    for (int index : second) {
        if (contains(first, index)) {
            ++shared;
        } else {
            corners[3] = index;
        }
    }
    // Three shared corners mean the same triangle twice; one or none leaves more than four
    // distinct corners.
    if (shared != 2) return std::nullopt;
    return corners;
}

}  // namespace

std::optional<std::array<int, 4>> softwareRectangleCorners(std::span<const SDL_Vertex> vertices,
                                                           std::span<const int, 3> first,
                                                           std::span<const int, 3> second, bool textured,
                                                           SDL_BlendMode blend) {
    const std::optional<std::array<int, 4>> corners = distinctCorners(first, second);
    if (!corners) return std::nullopt;
    // Indices are not range-checked, so each must be below the size of `vertices`.
    const auto at = [&](int index) -> const SDL_Vertex& { return vertices[static_cast<std::size_t>(index)]; };
    float left = at((*corners)[0]).position.x, right = left, top = at((*corners)[0]).position.y, bottom = top;
    for (int index : *corners) {
        left = std::min(left, at(index).position.x);
        right = std::max(right, at(index).position.x);
        top = std::min(top, at(index).position.y);
        bottom = std::max(bottom, at(index).position.y);
    }
    // Without width or height, wanted corners would coincide and one vertex could answer for two
    // of them.
    if (left == right || top == bottom) return std::nullopt;
    // Each corner of the rectangle must be one of the four.
    const std::array<SDL_FPoint, 4> wanted{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    std::array<int, 4> ordered{};
    // The comparison is exact because the bounds are copied from the vertices, so a slightly
    // turned quad fails. The four wanted points differ, so each index is used once.
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const auto found = std::find_if(corners->begin(), corners->end(), [&](int index) {
            return at(index).position.x == wanted[k].x && at(index).position.y == wanted[k].y;
        });
        if (found == corners->end()) return std::nullopt;
        ordered[k] = *found;
    }
    // The shared edge must be a diagonal for the triangles to cover the rectangle.
    const auto shared = [&](int index) { return contains(first, index) && contains(second, index); };
    // Two of the four corners are shared. On a diagonal, top-left and bottom-right are both shared
    // or both not; on a side, exactly one of them is.
    if (shared(ordered[0]) != shared(ordered[2])) return std::nullopt;
    const SDL_Vertex &topLeft = at(ordered[0]), &topRight = at(ordered[1]);
    const SDL_Vertex &bottomRight = at(ordered[2]), &bottomLeft = at(ordered[3]);
    for (int index : ordered) {
        if (!sameColour(at(index).color, topLeft.color)) return std::nullopt;
    }
    if (!textured) {
        // Blending a colour of alpha 255 gives the same pixels as overwriting with it, so opaque
        // drawing without blending qualifies too.
        const bool filledAlike = blend == SDL_BLENDMODE_BLEND || (blend == SDL_BLENDMODE_NONE && topLeft.color.a == 255);
        return filledAlike ? std::optional(ordered) : std::nullopt;
    }
    const bool followsCorners = topLeft.tex_coord.x == bottomLeft.tex_coord.x &&
                                topRight.tex_coord.x == bottomRight.tex_coord.x &&
                                topLeft.tex_coord.y == topRight.tex_coord.y &&
                                bottomLeft.tex_coord.y == bottomRight.tex_coord.y;
    // The strict comparisons also turn away a texture range of zero width or height.
    const bool unmirrored = topLeft.tex_coord.x < topRight.tex_coord.x && topLeft.tex_coord.y < bottomLeft.tex_coord.y;
    if (!followsCorners || !unmirrored) return std::nullopt;
    return ordered;
}

}  // namespace engine
