/*
 * Passes a dispatched wheel event to onMouseScroll.
 */
#include "engine/core/EventListenerMouse.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/EventMouse.h"

namespace engine {

EventListenerMouse::EventListenerMouse() : EventListener(EventMouse::kListenerId) {}

EventListenerMouse* EventListenerMouse::create() { return handOut(new (std::nothrow) EventListenerMouse()); }

void EventListenerMouse::onEvent(Event& event) {
    // Matching is by id alone, so an event of another class is ignored.
    auto* mouse = dynamic_cast<EventMouse*>(&event);
    if (!mouse) return;
    // A copy: the handler may replace itself.
    const Handler handler = onMouseScroll;
    // The handler may have been cleared since registration.
    if (handler) handler(mouse);
}

}  // namespace engine
