/*
 * Passes custom events dispatched under the listener's name to the stored handler.
 */
#include "engine/core/EventListenerCustom.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/EventCustom.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Handler handler)
    : EventListener(eventName), _handler(std::move(handler)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Handler handler) {
    return handOut(new (std::nothrow) EventListenerCustom(eventName, std::move(handler)));
}

void EventListenerCustom::onEvent(Event& event) {
    // Dispatch matches by id alone, so an event of another class with the same id is dropped here.
    if (auto* custom = dynamic_cast<EventCustom*>(&event)) _handler(custom);
}

}  // namespace engine
