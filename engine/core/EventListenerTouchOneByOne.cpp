/*
 * Creates listeners under the touch id and looks up their claims; the dispatcher calls the
 * handlers and edits the claims itself.
 */
#include "engine/core/EventListenerTouchOneByOne.h"

#include <algorithm>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/EventTouch.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(EventTouch::kListenerId) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return handOut(new (std::nothrow) EventListenerTouchOneByOne());
}

// An id is listed from a claimed Began until the touch ends or the listener is removed.
bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touchId) != _claimedTouches.end();
}

}  // namespace engine
