#pragma once
#include <SDL.h>

#include <array>
#include <optional>
#include <span>

namespace engine {

// SDL 2.26's software renderer draws two consecutive triangles that share two corners as one
// rectangle copy (a blit, several times faster than its triangle rasteriser and free of its
// large-triangle faults) when their corners form an axis-aligned rectangle of one colour. It reads
// the texture's rectangle from two opposite corners only: a quad whose texture runs along the other
// axis (a sprite turned by 90 degrees) would come out unturned. It only blits straight when the
// first shared corner is the top-left one, and mirrored texture coordinates go through its slow
// flipping copy. A rectangle without texture it fills with alpha blending whatever the blend mode.
//
// For the pair `first` and `second` (three indices into `vertices` each, frame pixels, y down):
// when it is such a rectangle whose texture runs along its corners unmirrored (or that has no
// texture and is drawn with alpha blending, or opaque without), its four corner indices as top-left, top-right, bottom-right, bottom-left. Drawn as the
// triangles (0, 1, 2) and (0, 2, 3) of those corners, SDL copies exactly what the triangles show.
std::optional<std::array<int, 4>> softwareRectangleCorners(std::span<const SDL_Vertex> vertices,
                                                           std::span<const int, 3> first,
                                                           std::span<const int, 3> second, bool textured,
                                                           SDL_BlendMode blend);

}  // namespace engine
