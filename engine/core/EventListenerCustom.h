/*
 * Ties one event name to one handler, set at construction and reachable only through create().
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/EventListener.h"

namespace engine {

class EventCustom;

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Handler = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Handler handler);

    // An empty std::function converts to false, so a listener created without a handler reports
    // itself unavailable.
    bool checkAvailable() const override { return static_cast<bool>(_handler); }
    void onEvent(Event& event) override;

private:
    EventListenerCustom(const std::string& eventName, Handler handler);

    Handler _handler;
};

}  // namespace engine
