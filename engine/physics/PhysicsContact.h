#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class ContactDetector;
struct ContactCandidate;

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

    // A pair found by `detector` in this step; its points are worked out when first asked for, so
    // the detector must keep the step's placements while the contact is dispatched.
    PhysicsContact(const ContactDetector& detector, const ContactCandidate& candidate);
    // A copy may outlive the step, so it takes the points along.
    PhysicsContact(const PhysicsContact& other);
    PhysicsContact& operator=(const PhysicsContact&) = delete;

    PhysicsShape* getShapeA() const { return _shapeA.get(); }
    PhysicsShape* getShapeB() const { return _shapeB.get(); }
    // Never null; `count` is at least 1, so `points[0]` is always a point where the shapes touch.
    const PhysicsContactData* getContactData() const;

private:
    RefPtr<PhysicsShape> _shapeA;
    RefPtr<PhysicsShape> _shapeB;
    // Where to find the points until they are known; null after.
    mutable const ContactDetector* _detector = nullptr;
    const ContactCandidate* _candidate = nullptr;
    mutable PhysicsContactData _data;
};

}  // namespace engine
