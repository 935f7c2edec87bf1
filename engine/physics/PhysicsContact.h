#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

// Where two shapes touch, in world space. A pair of plain shapes gives one point; each thick edge
// of an edge box that touches the other shape adds one.
struct PhysicsContactData {
    static constexpr int kMaxPoints = 4;
    Vec2 points[kMaxPoints];
    int count = 0;
};

// A begin-contact between two shapes of different bodies, delivered through the director's event
// dispatcher to EventListenerPhysicsContact listeners. Shape A belongs to the body created first.
// The contact keeps both shapes alive while it is being dispatched.
class PhysicsContact : public Event {
public:
    static constexpr const char* kListenerId = "__physics_contact";
    static const std::string& listenerIdString() {
        static const std::string id = kListenerId;
        return id;
    }

    PhysicsContact(PhysicsShape* shapeA, PhysicsShape* shapeB, const PhysicsContactData& data);

    PhysicsShape* getShapeA() const { return _shapeA.get(); }
    PhysicsShape* getShapeB() const { return _shapeB.get(); }
    // Never null; `count` is at least 1, so `points[0]` is always a point where the shapes touch.
    const PhysicsContactData* getContactData() const { return &_data; }

private:
    RefPtr<PhysicsShape> _shapeA;
    RefPtr<PhysicsShape> _shapeB;
    PhysicsContactData _data;
};

}  // namespace engine
