#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"

namespace engine {

// The mouse wheel turned (desktop only; phones have no wheel). `scroll` counts notches: y > 0
// away from the user (towards the top of a list), x > 0 to the right. `location` is the pointer in
// design space.
class EventMouse : public Event {
public:
    static constexpr const char* kListenerId = "__mouse";

    EventMouse(const Vec2& location, const Vec2& scroll) : Event(kListenerId), _location(location), _scroll(scroll) {}

    const Vec2& getLocation() const { return _location; }
    const Vec2& getScroll() const { return _scroll; }

private:
    Vec2 _location;
    Vec2 _scroll;
};

}  // namespace engine
