#pragma once
#include <functional>

#include "engine/core/EventListener.h"
#include "engine/core/KeyCode.h"

namespace engine {

// Receives key presses and releases. Every enabled keyboard listener gets every key (in priority
// order) unless one stops the event's propagation.
class EventListenerKeyboard : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    void onEvent(Event& event) override;

    Handler onKeyPressed;
    Handler onKeyReleased;

private:
    EventListenerKeyboard();
};

}  // namespace engine
