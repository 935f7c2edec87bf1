/*
 * Carries one touching pair and works out its points on demand, asking the detector at most once.
 */
#include "engine/physics/PhysicsContact.h"

#include "engine/physics/ContactDetector.h"

namespace engine {

PhysicsContact::PhysicsContact(const ContactDetector& detector, const ContactCandidate& candidate)
    : Event(&listenerIdString()),
      _shapeA(candidate.shapeA),
      _shapeB(candidate.shapeB),
      _detector(&detector),
      _candidate(&candidate) {}

// getContactData() fills the source first; the copy's own _detector stays null, so it never
// reaches back into the step.
PhysicsContact::PhysicsContact(const PhysicsContact& other)
    : Event(other), _shapeA(other._shapeA), _shapeB(other._shapeB), _data(*other.getContactData()) {}

const PhysicsContactData* PhysicsContact::getContactData() const {
    if (_detector) {
        _data = _detector->getContactData(*_candidate);
        // Null marks _data as filled.
        _detector = nullptr;
    }
    return &_data;
}

}  // namespace engine
