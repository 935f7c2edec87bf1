/*
 * Builds placed boxes and circles, decides whether two of them touch and finds a point they share.
 * The factories compute the bounds together with the geometry, so a field changed afterwards
 * leaves the bounds stale. The two public functions pick a routine by the kinds of the pair:
 * separating axes and polygon clipping for two boxes, centre distances for two circles, the
 * nearest box point for a mixed pair. The contact point routines do not repeat the test, so they
 * rely on a pair that has already passed it. Nothing is kept between calls.
 */
#include "engine/physics/ConvexPiece.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A convex polygon of at most 4 + 4 vertices: a box clipped by the four sides of another box.
struct Polygon {
    std::array<Vec2, 8> vertices;
    int count = 0;
};

Polygon cornersOf(const ConvexPiece& box) {
    const Vec2 x = box.axisX * box.halfExtents.x, y = box.axisY * box.halfExtents.y;
    Polygon polygon;
    // The corners go round the outline in order, because clipping treats neighbours in the array,
    // and last to first, as edges.
    polygon.vertices = {box.center - x - y, box.center + x - y, box.center + x + y, box.center - x + y};
    polygon.count = 4;
    return polygon;
}

// Keeps the part of `polygon` where (p - origin) . normal <= limit (Sutherland-Hodgman, one plane).
Polygon clipByPlane(const Polygon& polygon, Vec2 origin, Vec2 normal, float limit) {
    // A little slack keeps touching boxes from clipping to nothing through rounding.
    const float slack = 1e-4f * (std::fabs(limit) + 1);
    Polygon out;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.vertices[i], to = polygon.vertices[(i + 1) % polygon.count];
        const float dFrom = (from - origin).dot(normal) - limit, dTo = (to - origin).dot(normal) - limit;
        const bool fromInside = dFrom <= slack, toInside = dTo <= slack;
        // The count checks keep writes inside the eight slots even if rounding yields an extra
        // vertex.
        if (fromInside && out.count < 8) out.vertices[out.count++] = from;
        if (fromInside != toInside && out.count < 8) {
            // The ends lie on different sides of the slack, so dFrom and dTo differ and the
            // division is defined. With dFrom = -1 and dTo = 3, t is 0.25: the crossing is a
            // quarter of the way along.
            const float t = dFrom / (dFrom - dTo);
            out.vertices[out.count++] = from + (to - from) * t;
        }
    }
    return out;
}

float projectedRadius(const ConvexPiece& box, Vec2 axis) {
    return std::fabs(box.axisX.dot(axis)) * box.halfExtents.x + std::fabs(box.axisY.dot(axis)) * box.halfExtents.y;
}

// The point of `box` nearest to `p` (p itself when inside).
Vec2 closestPointInBox(const ConvexPiece& box, Vec2 p) {
    // Clamps the offset in the box's own frame, which needs unit axes and half extents that are
    // not negative.
    const Vec2 d = p - box.center;
    const float x = std::clamp(d.dot(box.axisX), -box.halfExtents.x, box.halfExtents.x);
    const float y = std::clamp(d.dot(box.axisY), -box.halfExtents.y, box.halfExtents.y);
    return box.center + box.axisX * x + box.axisY * y;
}

bool boxesTouch(const ConvexPiece& a, const ConvexPiece& b) {
    const Vec2 between = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // Opposite sides are parallel, so these four axes are enough for two boxes. With half
        // extents of 1 and centres 2 apart along x, 2 > 1 + 1 is false, so boxes that just meet
        // still touch.
        if (std::fabs(between.dot(axis)) > projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
    }
    return true;
}

Vec2 boxesContactPoint(const ConvexPiece& a, const ConvexPiece& b) {
    // The average of the vertices of the common region lies inside both boxes.
    Polygon common = cornersOf(a);
    common = clipByPlane(common, b.center, b.axisX, b.halfExtents.x);
    // The limit is measured from b's centre, so negating the normal gives the opposite side with
    // the same limit.
    common = clipByPlane(common, b.center, -b.axisX, b.halfExtents.x);
    common = clipByPlane(common, b.center, b.axisY, b.halfExtents.y);
    common = clipByPlane(common, b.center, -b.axisY, b.halfExtents.y);
    // If rounding leaves no common region, this still yields a point of b and avoids dividing by
    // zero below.
    if (common.count == 0) return closestPointInBox(b, a.center);
    Vec2 sum;
    for (int i = 0; i < common.count; ++i) sum += common.vertices[i];
    return sum / static_cast<float>(common.count);
}

bool boxCircleTouch(const ConvexPiece& box, const ConvexPiece& circle) {
    return (circle.center - closestPointInBox(box, circle.center)).lengthSquared() <= circle.radius * circle.radius;
}

bool circlesTouch(const ConvexPiece& a, const ConvexPiece& b) {
    const float reach = a.radius + b.radius;
    return (b.center - a.center).lengthSquared() <= reach * reach;
}

Vec2 circlesContactPoint(const ConvexPiece& a, const ConvexPiece& b) {
    const Vec2 between = b.center - a.center;
    const float distance = between.length();
    // Concentric circles have no centre line to divide by, and the shared centre is in both.
    if (distance == 0) return a.center;
    // The middle of the stretch of the centre line that lies in both circles.
    const float nearEnd = std::max(-a.radius, distance - b.radius);
    // Distances are measured from a's centre towards b. Radii 3 and 2 at distance 4 give the
    // stretch 2 to 3, so the point lies 2.5 along the line.
    const float farEnd = std::min(a.radius, distance + b.radius);
    return a.center + between * ((nearEnd + farEnd) / 2 / distance);
}

}  // namespace

ConvexPiece ConvexPiece::box(Vec2 center, Vec2 halfExtents, Vec2 axisX) {
    ConvexPiece piece;
    piece.kind = Kind::Box;
    piece.center = center;
    piece.axisX = axisX;
    piece.axisY = axisX.perp();
    piece.halfExtents = halfExtents;
    // The bounds must enclose the turned box: half extents 2 and 1 at 45 degrees reach about 2.12
    // in x and in y.
    const float ex = std::fabs(piece.axisX.x) * halfExtents.x + std::fabs(piece.axisY.x) * halfExtents.y;
    const float ey = std::fabs(piece.axisX.y) * halfExtents.x + std::fabs(piece.axisY.y) * halfExtents.y;
    piece.bounds = {center.x - ex, center.y - ey, center.x + ex, center.y + ey};
    return piece;
}

ConvexPiece ConvexPiece::circle(Vec2 center, float radius) {
    ConvexPiece piece;
    piece.kind = Kind::Circle;
    piece.center = center;
    piece.radius = radius;
    piece.bounds = {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
    return piece;
}

bool piecesTouch(const ConvexPiece& a, const ConvexPiece& b) {
    using Kind = ConvexPiece::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return boxesTouch(a, b);
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return circlesTouch(a, b);
    return a.kind == Kind::Box ? boxCircleTouch(a, b) : boxCircleTouch(b, a);
}

Vec2 findContactPoint(const ConvexPiece& a, const ConvexPiece& b) {
    using Kind = ConvexPiece::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return boxesContactPoint(a, b);
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return circlesContactPoint(a, b);
    // The point of the box nearest the circle's centre is in both.
    return a.kind == Kind::Box ? closestPointInBox(a, b.center) : closestPointInBox(b, a.center);
}

}  // namespace engine
