/*
 * Builds bodies and ties shapes to them through a back pointer. The box, circle and edge box
 * factories each make an empty body, then pass one new shape to addShape, which sets that pointer;
 * the destructor clears it again.
 */
#include "engine/physics/PhysicsBody.h"

#include <atomic>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

namespace {
// Relaxed order is enough for this counter: ids only have to be unique and rising, and no other
// data is published through it.
std::atomic<std::uint64_t> nextBodyId{1};
}

PhysicsBody::PhysicsBody() : _id(nextBodyId.fetch_add(1, std::memory_order_relaxed)) {}

PhysicsBody::~PhysicsBody() {
    // Shapes kept alive elsewhere (a contact being dispatched) must not point at a dead body.
    for (PhysicsShape* shape : _shapes) {
        // A shape since added to another body points there, and that pointer must survive this
        // one's end.
        if (shape->getBody() == this) shape->setBody(nullptr);
    }
}

PhysicsBody* PhysicsBody::create() { return handOut(new (std::nothrow) PhysicsBody()); }

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    PhysicsBody* body = create();
    body->addShape(PhysicsShape::createBox(size, material, offset));
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    PhysicsBody* body = create();
    body->addShape(PhysicsShape::createCircle(radius, material, offset));
    return body;
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float borderWidth,
                                        const Vec2& offset) {
    PhysicsBody* body = create();
    body->addShape(PhysicsShape::createEdgeBox(size, material, borderWidth, offset));
    return body;
}

void PhysicsBody::addShape(PhysicsShape* shape) {
    shape->setBody(this);
    _shapes.pushBack(shape);
}

}  // namespace engine
