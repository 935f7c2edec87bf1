#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// World-space bounds of a piece, for the broadphase.
struct Aabb {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    constexpr bool overlaps(const Aabb& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

// One convex part of a shape placed in the world: an oriented box or a circle. A box or a circle
// shape is one piece; an edge box is four (its thick edges), which keeps its interior empty.
struct ConvexPiece {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    // Box only: unit axes of the box's local x and y, and the half extents along them.
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 halfExtents;
    // Circle only.
    float radius = 0;
    Aabb bounds;

    // `axisX` must be a unit vector; the y axis is its counter-clockwise perpendicular.
    static ConvexPiece box(Vec2 center, Vec2 halfExtents, Vec2 axisX);
    static ConvexPiece circle(Vec2 center, float radius);
};

// Exact test of two closed pieces (touching counts) by separating axes.
bool piecesTouch(const ConvexPiece& a, const ConvexPiece& b);
// For two touching pieces: a world point inside both. Only begin-contacts need one, so it is kept
// apart from the test, which runs for every candidate pair at every step.
Vec2 findContactPoint(const ConvexPiece& a, const ConvexPiece& b);

}  // namespace engine
