/*
 * Turns a dispatched keyboard event into a call of the press or release handler.
 */
#include "engine/core/EventListenerKeyboard.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/EventKeyboard.h"

namespace engine {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(EventKeyboard::kListenerId) {}

EventListenerKeyboard* EventListenerKeyboard::create() { return handOut(new (std::nothrow) EventListenerKeyboard()); }

void EventListenerKeyboard::onEvent(Event& event) {
    auto* key = dynamic_cast<EventKeyboard*>(&event);
    if (!key) return;
    // A copy: the handler may replace itself.
    const Handler handler = key->isPressed() ? onKeyPressed : onKeyReleased;
    // Registration needs only one of the two handlers, so the chosen one may be empty.
    if (handler) handler(key->getKeyCode(), &event);
}

}  // namespace engine
