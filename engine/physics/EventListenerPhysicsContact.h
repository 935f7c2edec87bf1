#pragma once
#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class PhysicsContact;

// Hears the begin-contacts of the running scene's physics world. Set `onContactBegin` before
// registering the listener with the event dispatcher. Its return value is accepted for the usual
// handler signature and ignored: contact-only physics has no response to veto.
class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact& contact)> onContactBegin;

    bool checkAvailable() const override { return static_cast<bool>(onContactBegin); }
    void onEvent(Event& event) override;

private:
    EventListenerPhysicsContact();
};

}  // namespace engine
