#pragma once
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/core/KeyCode.h"
#include "engine/core/TouchForwarder.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
}  // namespace engine

namespace desktop {

// A touch and a key listener ahead of every other one (the lowest fixed priority), for the host's
// own look at the input: recording it, or holding live input back during a replay. It never
// swallows; a handler may stop an event's propagation to hide it from the game. Registered with the
// director's dispatcher on construction, removed on destruction. Main thread only.
class InputTap {
public:
    // Every phase of every touch.
    using TouchHandler = engine::TouchPhaseHandler;
    using KeyHandler = std::function<void(engine::KeyCode, bool pressed, engine::Event*)>;

    InputTap(TouchHandler onTouch, KeyHandler onKey);
    ~InputTap();
    InputTap(const InputTap&) = delete;
    InputTap& operator=(const InputTap&) = delete;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touch;
    engine::RefPtr<engine::EventListenerKeyboard> _keys;
};

}  // namespace desktop
