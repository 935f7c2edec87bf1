/*
 * Carries one key code and its direction to keyboard listeners, matched by a shared listener id.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/KeyCode.h"

namespace engine {

// A key went down or up.
class EventKeyboard : public Event {
public:
    using KeyCode = engine::KeyCode;
    static constexpr const char* kListenerId = "__keyboard";
    // Built once on first use, so each event can pass the address of the same string.
    static const std::string& listenerIdString() {
        static const std::string id = kListenerId;
        return id;
    }

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(&listenerIdString()), _keyCode(keyCode), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

}  // namespace engine
