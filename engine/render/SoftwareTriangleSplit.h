#pragma once
#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// SDL 2.26's software rasteriser works in half-pixel fixed point and keeps the product of a
// triangle's third texture coordinate (in texels) and its doubled area in a 32-bit int. Past 2^31
// the product wraps: the texture shifts across the triangle and can be read outside its pixels.
// A frame-filling sprite of a 720 x 1200 texture already wraps on a 720 x 1200 frame (not on
// 720 x 1000). Cutting such triangles into smaller ones keeps the product in range.

// How many parts each edge of these triangles (three corners each, frame pixels) must be cut into
// for a texture of this size; 1 when they are small enough, or when there is no texture.
int softwareSplitCount(std::span<const SDL_Vertex> triangles, int textureWidth, int textureHeight);

// Replaces the triangles from `first` on by their pieces: each is cut into n x n triangles along
// lines parallel to its edges, n from softwareSplitCount, so that every piece stays in range. All
// of them share the one n and every edge is cut at points that depend only on its two ends, so
// triangles that met along an edge still meet without a crack.
void splitForSoftwareRasteriser(std::vector<SDL_Vertex>& vertices, std::size_t first, int textureWidth,
                                int textureHeight);

}  // namespace engine
