#pragma once
#include <optional>

#include "engine/math/Geometry.h"

namespace engine {

// Where window points fall on the frame, which the window shows at the frame's own aspect, as
// large as fits and centred (letterboxRect), with bars on two sides. Window points are in window units
// from the top left, frame points in frame pixels from the top left.

// The frame point under a window point; empty in a bar, or when either size is not positive.
std::optional<Vec2> windowToFrame(const Vec2& windowPoint, const Size& windowSize, const Size& frameSize);
// The frame point nearest to a window point (a drag that slides into a bar stays at the frame's
// edge); the frame's corner when either size is not positive.
Vec2 windowToFrameClamped(const Vec2& windowPoint, const Size& windowSize, const Size& frameSize);

}  // namespace engine
