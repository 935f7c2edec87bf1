#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// The two control points and the end point of a cubic Bézier move; its start is where the node is.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

}  // namespace engine
