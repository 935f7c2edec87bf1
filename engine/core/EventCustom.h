#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

// A named event with an optional pointer of the sender's choosing (not owned).
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName, void* userData = nullptr)
        : Event(eventName), _userData(userData) {}

    const std::string& getEventName() const { return getListenerId(); }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    void* _userData;
};

}  // namespace engine
