/*
 * Creates autoreleased one-touch listeners and answers whether a touch id is among those claimed.
 */
#include "engine/core/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/core/EventTouch.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(EventTouch::kListenerId) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

// A linear search that leaves the list unchanged; an empty list gives false.
bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touchId) != _claimedTouches.end();
}

}  // namespace engine
