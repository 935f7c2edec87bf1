/*
 * Makes shapes and turns them into convex pieces in world space. Each factory gives the
 * constructor the values shared by all types and sets the type's own dimensions in the callback
 * passed to handOut. For each placement, appendPieces turns the offset, finds the world centre and
 * adds one piece for a box or circle and four for an edge box.
 */
#include "engine/physics/PhysicsShape.h"

#include <atomic>
#include <cmath>
#include <new>

#include "engine/base/HandOut.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextShapeId{1};
}

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset)
    : _type(type), _offset(offset), _material(material), _id(nextShapeId.fetch_add(1, std::memory_order_relaxed)) {}

PhysicsShape* PhysicsShape::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return handOut(new (std::nothrow) PhysicsShape(Type::Box, material, offset),
                   [&](PhysicsShape& shape) { shape._size = size; });
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return handOut(new (std::nothrow) PhysicsShape(Type::Circle, material, offset),
                   [&](PhysicsShape& shape) { shape._radius = radius; });
}

PhysicsShape* PhysicsShape::createEdgeBox(const Size& size, const PhysicsMaterial& material, float borderWidth,
                                          const Vec2& offset) {
    return handOut(new (std::nothrow) PhysicsShape(Type::EdgeBox, material, offset), [&](PhysicsShape& shape) {
        shape._size = size;
        shape._borderWidth = borderWidth;
    });
}

void PhysicsShape::appendPieces(const Vec2& position, float rotationDegrees, std::vector<ConvexPiece>& pieces) const {
    // Clockwise rotation: the local x axis turns towards -y. Most bodies keep their angle from one
    // step to the next, so the last axis is kept.
    if (rotationDegrees != _axisRotation) {
        // The cached axis starts out matching angle 0, so an unturned shape never gets here.
        const float radians = degreesToRadians(rotationDegrees);
        _axisX = {std::cos(radians), -std::sin(radians)};
        _axisRotation = rotationDegrees;
    }
    const Vec2 axisX = _axisX;
    const Vec2 axisY = axisX.perp();
    // The offset is in the body's frame: at 90 degrees axisX is about (0, -1), so an offset of
    // (10, 0) moves the centre by (0, -10).
    const Vec2 center = position + axisX * _offset.x + axisY * _offset.y;
    const Vec2 half{_size.width / 2, _size.height / 2};
    switch (_type) {
        case Type::Box:
            pieces.push_back(ConvexPiece::box(center, half, axisX));
            break;
        case Type::Circle:
            pieces.push_back(ConvexPiece::circle(center, _radius));
            break;
        case Type::EdgeBox: {
            // Each edge is centred on a side and runs past the corners by half the border width.
            const float border = _borderWidth / 2;
            // Half extents: size 100 x 50 with border width 4 gives upright {2, 27} and flat {52,
            // 2}, so the outer rectangle is 104 x 54 and the opening 96 x 46.
            const Vec2 upright{border, half.y + border}, flat{half.x + border, border};
            pieces.push_back(ConvexPiece::box(center - axisX * half.x, upright, axisX));
            pieces.push_back(ConvexPiece::box(center + axisX * half.x, upright, axisX));
            pieces.push_back(ConvexPiece::box(center - axisY * half.y, flat, axisX));
            pieces.push_back(ConvexPiece::box(center + axisY * half.y, flat, axisX));
            break;
        }
    }
}

}  // namespace engine
