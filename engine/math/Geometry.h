/*
 * Plain float sizes and axis-aligned rectangles, usable in constant expressions. A rectangle
 * stores its minimum corner and its size, and derives edges and centre from them on each call; the
 * tests and combinations are built on those edges. They expect width and height not to be
 * negative, since a negative width puts getMaxX() left of getMinX().
 */
#pragma once
#include <algorithm>

#include "engine/math/Vec2.h"

namespace engine {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    // Floats are compared exactly, so sizes reached by different arithmetic can come out unequal.
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 toVec2() const { return {width, height}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Negates the four ways to be apart. The comparisons are strict, so a shared edge counts: x
    // 0..10 and x 10..15 intersect, because 10 < 10 is false.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // A zero-size rectangle still counts as a point: joining {0, 0, 0, 0} with {10, 10, 5, 5}
    // gives {0, 0, 15, 15}.
    constexpr Rect unionWith(const Rect& r) const {
        const float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        const float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // The overlap of both; an empty rectangle (zero size) at the nearer corner when they do not meet.
    constexpr Rect intersection(const Rect& r) const {
        const float minX = std::max(getMinX(), r.getMinX()), minY = std::max(getMinY(), r.getMinY());
        const float maxX = std::min(getMaxX(), r.getMaxX()), maxY = std::min(getMaxY(), r.getMaxY());
        // Each axis is clamped on its own: x 0..4 against 10..12 gives 4 - 10 = -6, hence width 0,
        // while the height keeps the overlap in y.
        return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
    }
};

}  // namespace engine
