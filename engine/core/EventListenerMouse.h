#pragma once
#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class EventMouse;

// Receives mouse-wheel turns, in priority order, until one stops the event's propagation.
class EventListenerMouse : public EventListener {
public:
    using Handler = std::function<void(EventMouse*)>;

    static EventListenerMouse* create();

    bool checkAvailable() const override { return static_cast<bool>(onMouseScroll); }
    void onEvent(Event& event) override;

    Handler onMouseScroll;

private:
    EventListenerMouse();
};

}  // namespace engine
