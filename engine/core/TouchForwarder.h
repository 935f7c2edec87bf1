#pragma once
#include <functional>

#include "engine/core/Touch.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;

// Every phase of a touch. For a began touch the result says whether to claim it, which brings its
// later phases here; it is ignored for the other phases.
using TouchPhaseHandler = std::function<bool(TouchPhase, Touch*, Event*)>;

// A one-touch-at-a-time listener whose four handlers all call `handler` (autoreleased). It does not
// swallow touches; the caller turns that on where it wants it.
EventListenerTouchOneByOne* makeTouchForwarder(TouchPhaseHandler handler);

// The same for an owner with the four handlers onTouchBegan, onTouchMoved, onTouchEnded and
// onTouchCancelled (touch, event). The owner is not retained: it removes the listener before it
// goes away.
template <typename Owner>
EventListenerTouchOneByOne* makeTouchForwarder(Owner* owner) {
    return makeTouchForwarder([owner](TouchPhase phase, Touch* touch, Event* event) {
        switch (phase) {
            case TouchPhase::Began: return owner->onTouchBegan(touch, event);
            case TouchPhase::Moved: owner->onTouchMoved(touch, event); break;
            case TouchPhase::Ended: owner->onTouchEnded(touch, event); break;
            case TouchPhase::Cancelled: owner->onTouchCancelled(touch, event); break;
        }
        return false;
    });
}

}  // namespace engine
