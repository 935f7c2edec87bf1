#pragma once
#include <cstdint>
#include <span>

#include "engine/math/Geometry.h"

namespace engine {

// The smallest rectangle of texels (origin top left) holding every pixel of `rgba` whose alpha is
// above zero, grown by one texel on each side within the picture: bilinear sampling reaches one
// texel across, so drawing only this part of the picture changes no pixel of what is drawn.
// Empty (zero size) when no pixel is visible.
Rect visibleTexels(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace engine
