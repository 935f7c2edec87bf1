#include "engine/render/SoftwareTriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

// Half of the int range: the rasteriser truncates corners to whole pixels first, which can grow a
// triangle's area a little.
constexpr double kMaxProduct = 1 << 30;
// Bounds the work for absurd geometry (a sprite scaled far past the frame): n x n pieces each.
constexpr int kMaxSplit = 64;

double largestTexel(const SDL_Vertex& v, int width, int height) {
    return std::max(std::abs(v.tex_coord.x) * static_cast<double>(width),
                    std::abs(v.tex_coord.y) * static_cast<double>(height)) + 1;
}

// The rasteriser's area: the cross product of two edges measured in half pixels.
double fixedPointArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abx = static_cast<double>(b.position.x) - a.position.x, aby = static_cast<double>(b.position.y) - a.position.y;
    const double acx = static_cast<double>(c.position.x) - a.position.x, acy = static_cast<double>(c.position.y) - a.position.y;
    return 4 * std::abs(abx * acy - aby * acx);
}

Uint8 mixChannel(Uint8 a, Uint8 b, Uint8 c, float s, float t) {
    return static_cast<Uint8>(std::lround(a + (b - a) * s + (c - a) * t));
}

// a + (b - a) s + (c - a) t for every attribute.
SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float s, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * s + (c.position.x - a.position.x) * t,
             a.position.y + (b.position.y - a.position.y) * s + (c.position.y - a.position.y) * t},
            {mixChannel(a.color.r, b.color.r, c.color.r, s, t), mixChannel(a.color.g, b.color.g, c.color.g, s, t),
             mixChannel(a.color.b, b.color.b, c.color.b, s, t), mixChannel(a.color.a, b.color.a, c.color.a, s, t)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * s + (c.tex_coord.x - a.tex_coord.x) * t,
             a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * s + (c.tex_coord.y - a.tex_coord.y) * t}};
}

bool comesFirst(const SDL_Vertex& p, const SDL_Vertex& q) {
    return std::tie(p.position.x, p.position.y, p.tex_coord.x, p.tex_coord.y) <
           std::tie(q.position.x, q.position.y, q.tex_coord.x, q.tex_coord.y);
}

// Point k of n along the edge p-q, computed from the edge's first end whichever way the triangle
// runs along it, so both triangles on an edge get the very same point.
SDL_Vertex edgePoint(const SDL_Vertex& p, const SDL_Vertex& q, int k, int n) {
    if (k == 0) return p;
    if (k == n) return q;
    if (comesFirst(q, p)) return mix(q, p, q, static_cast<float>(n - k) / static_cast<float>(n), 0);
    return mix(p, q, p, static_cast<float>(k) / static_cast<float>(n), 0);
}

// The grid point with i steps towards b and j towards c.
SDL_Vertex gridPoint(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int i, int j, int n) {
    if (j == 0) return edgePoint(a, b, i, n);
    if (i == 0) return edgePoint(a, c, j, n);
    if (i + j == n) return edgePoint(b, c, j, n);
    return mix(a, b, c, static_cast<float>(i) / static_cast<float>(n), static_cast<float>(j) / static_cast<float>(n));
}

// n x n pieces of the same winding as a-b-c.
void appendPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int n, std::vector<SDL_Vertex>& grid,
                  std::vector<SDL_Vertex>& out) {
    grid.clear();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i + j <= n; ++i) grid.push_back(gridPoint(a, b, c, i, j, n));
    }
    const auto at = [&](int i, int j) {
        const int rowStart = j * (n + 1) - j * (j - 1) / 2;
        return grid[static_cast<std::size_t>(rowStart + i)];
    };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i + j < n; ++i) {
            out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + j + 1 < n) out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

}  // namespace

int softwareSplitCount(std::span<const SDL_Vertex> triangles, int textureWidth, int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0) return 1;
    double worst = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const SDL_Vertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        const double texel = std::max({largestTexel(a, textureWidth, textureHeight),
                                       largestTexel(b, textureWidth, textureHeight),
                                       largestTexel(c, textureWidth, textureHeight)});
        worst = std::max(worst, texel * fixedPointArea(a, b, c));
    }
    if (!(worst > kMaxProduct)) return 1;  // also for NaN corners
    return static_cast<int>(std::min<double>(kMaxSplit, std::ceil(std::sqrt(worst / kMaxProduct))));
}

void splitForSoftwareRasteriser(std::vector<SDL_Vertex>& vertices, std::size_t first, int textureWidth,
                                int textureHeight) {
    const std::span<const SDL_Vertex> added(vertices.data() + first, vertices.size() - first);
    const int n = softwareSplitCount(added, textureWidth, textureHeight);
    if (n == 1) return;
    const std::vector<SDL_Vertex> whole(added.begin(), added.end());
    vertices.resize(first);
    std::vector<SDL_Vertex> grid;
    for (std::size_t i = 0; i + 2 < whole.size(); i += 3) appendPieces(whole[i], whole[i + 1], whole[i + 2], n, grid, vertices);
}

}  // namespace engine
