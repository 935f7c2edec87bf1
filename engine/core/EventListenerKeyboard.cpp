/*
 * Routes a keyboard event to the pressed or the released handler, depending on the key's state.
 */
#include "engine/core/EventListenerKeyboard.h"

#include "engine/core/EventKeyboard.h"

namespace engine {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(EventKeyboard::kListenerId) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

void EventListenerKeyboard::onEvent(Event& event) {
    auto* key = dynamic_cast<EventKeyboard*>(&event);
    if (!key) return;
    // A copy: the handler may replace itself.
    const Handler handler = key->isPressed() ? onKeyPressed : onKeyReleased;
    // Either handler may be unset, since checkAvailable() needs just one; calling an empty
    // std::function would throw.
    if (handler) handler(key->getKeyCode(), &event);
}

}  // namespace engine
