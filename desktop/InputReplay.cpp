/*
 * Dispatches recorded events ahead of their frames while a tap stops all other input. Both kinds
 * pass through the tap, and _dispatching tells them apart: it is set only around the replay's own
 * dispatch calls, so the handlers stop whatever arrives while it is clear.
 */
#include "desktop/InputReplay.h"

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"

namespace desktop {

void InputReplay::startListening() {
    _tap = std::make_unique<InputTap>(
        [this](engine::TouchPhase, engine::Touch*, engine::Event* event) {
            if (!_dispatching) event->stopPropagation();
            return false;
        },
        [this](engine::KeyCode, bool, engine::Event* event) {
            if (!_dispatching) event->stopPropagation();
        });
}

void InputReplay::beforeFrame(std::uint64_t frame) {
    // Sends all that is due: with events at frames 3, 3 and 5, the call for frame 3 dispatches two
    // and leaves _next at the third.
    while (_next < _recording.events.size() && _recording.events[_next].frame <= frame) {
        // An event for a frame already past cannot happen in a parsed recording; it would go now.
        dispatch(_recording.events[_next++]);
    }
}

void InputReplay::dispatch(const InputEvent& event) {
    engine::EventDispatcher& dispatcher = *engine::Director::getInstance()->getEventDispatcher();
    _dispatching = true;
    if (event.kind == InputEvent::Kind::Touch) {
        dispatcher.dispatchTouch(event.phase, event.touchId + kTouchIdOffset, event.location);
    } else {
        dispatcher.dispatchKey(event.key, event.pressed);
    }
    _dispatching = false;
}

}  // namespace desktop
