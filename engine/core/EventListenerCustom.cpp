/*
 * Creates autoreleased custom-event listeners and passes a dispatched event to the stored handler
 * once it proves to be an EventCustom.
 */
#include "engine/core/EventListenerCustom.h"

#include "engine/core/EventCustom.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Handler handler)
    : EventListener(eventName), _handler(std::move(handler)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Handler handler) {
    auto* listener = new EventListenerCustom(eventName, std::move(handler));
    listener->autorelease();
    return listener;
}

void EventListenerCustom::onEvent(Event& event) {
    // The cast gives null for other event types, which are ignored.
    if (auto* custom = dynamic_cast<EventCustom*>(&event)) _handler(custom);
}

}  // namespace engine
