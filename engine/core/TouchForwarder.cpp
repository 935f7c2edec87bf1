/*
 * Builds a listener whose callbacks tag each event with its phase and pass it to one handler.
 */
#include "engine/core/TouchForwarder.h"

#include <utility>

#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* makeTouchForwarder(TouchPhaseHandler handler) {
    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    // Only this result reaches the listener; the other three lambdas drop theirs.
    listener->onTouchBegan = [handler](Touch* touch, Event* event) { return handler(TouchPhase::Began, touch, event); };
    listener->onTouchMoved = [handler](Touch* touch, Event* event) { handler(TouchPhase::Moved, touch, event); };
    listener->onTouchEnded = [handler](Touch* touch, Event* event) { handler(TouchPhase::Ended, touch, event); };
    // Moved only here, in the last capture: the lambdas above still needed to copy it.
    listener->onTouchCancelled = [handler = std::move(handler)](Touch* touch, Event* event) {
        handler(TouchPhase::Cancelled, touch, event);
    };
    return listener;
}

}  // namespace engine
