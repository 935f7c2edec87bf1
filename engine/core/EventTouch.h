/*
 * Pairs a touch with the phase being delivered, under the id that touch listeners register with.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Touch.h"

namespace engine {

// The event passed to one-touch listeners along with the touch.
class EventTouch : public Event {
public:
    static constexpr const char* kListenerId = "__touch_one_by_one";
    static const std::string& listenerIdString() {
        static const std::string id = kListenerId;
        return id;
    }

    EventTouch(TouchPhase phase, Touch* touch) : Event(&listenerIdString()), _phase(phase), _touch(touch) {}

    TouchPhase getPhase() const { return _phase; }
    Touch* getTouch() const { return _touch; }

private:
    TouchPhase _phase;
    // Not owned; the dispatcher holds a reference to the touch while handlers run.
    Touch* _touch;
};

}  // namespace engine
