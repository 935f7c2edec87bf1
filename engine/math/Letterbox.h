#pragma once
#include "engine/math/Geometry.h"

namespace engine {

// The largest rectangle of `content`'s aspect that fits in `bounds`, centred, in the units of
// `bounds` with its origin at bounds' corner: the frame shown in a window of another shape, with
// bars on two sides. Empty (zero size, at the centre) when either size is not positive.
Rect letterboxRect(const Size& content, const Size& bounds);

}  // namespace engine
