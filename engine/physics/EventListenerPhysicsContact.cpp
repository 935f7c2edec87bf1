/*
 * A listener registered under the contact event's id that passes each contact it receives to a
 * user-set handler.
 */
#include "engine/physics/EventListenerPhysicsContact.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/physics/PhysicsContact.h"

namespace engine {

EventListenerPhysicsContact::EventListenerPhysicsContact() : EventListener(PhysicsContact::kListenerId) {}

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    return handOut(new (std::nothrow) EventListenerPhysicsContact());
}

void EventListenerPhysicsContact::onEvent(Event& event) {
    // The handler may have been cleared after registration.
    auto* contact = dynamic_cast<PhysicsContact*>(&event);
    // The cast gives null for any other event type, and calling an empty std::function would
    // throw.
    if (contact && onContactBegin) onContactBegin(*contact);
}

}  // namespace engine
