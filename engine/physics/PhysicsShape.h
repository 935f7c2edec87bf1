#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/physics/ConvexPiece.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class PhysicsBody;

// One shape of a body, in the body's frame: a box, a circle, or an edge box (four thick edges of
// `borderWidth` centred on the rectangle's sides, around an empty interior). The offset moves the
// shape's centre from the node's position and turns with the node.
class PhysicsShape : public Ref {
public:
    enum class Type { Box, Circle, EdgeBox };

    static PhysicsShape* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsShape* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float borderWidth = 1,
                                       const Vec2& offset = {});

    Type getType() const { return _type; }
    // Box and edge box.
    const Size& getSize() const { return _size; }
    // Circle.
    float getRadius() const { return _radius; }
    // Edge box.
    float getBorderWidth() const { return _borderWidth; }
    const Vec2& getOffset() const { return _offset; }
    const PhysicsMaterial& getMaterial() const { return _material; }

    // The body this shape belongs to, set by PhysicsBody::addShape. Not retained (the body owns us).
    PhysicsBody* getBody() const { return _body; }
    void setBody(PhysicsBody* body) { _body = body; }

    // Order of creation, unique per process; orders contacts between shapes of the same bodies.
    std::uint64_t getId() const { return _id; }

    // Appends the shape's world pieces for a body at `position` turned clockwise by `rotationDegrees`.
    void appendPieces(const Vec2& position, float rotationDegrees, std::vector<ConvexPiece>& pieces) const;

private:
    PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset);
    ~PhysicsShape() override = default;

    Type _type;
    Size _size;
    float _radius = 0;
    float _borderWidth = 0;
    Vec2 _offset;
    PhysicsMaterial _material;
    PhysicsBody* _body = nullptr;
    std::uint64_t _id;
    // The unit x axis of the last placement and its angle (physics runs on the main thread only).
    mutable float _axisRotation = 0;
    mutable Vec2 _axisX{1, -0.0f};
};

}  // namespace engine
