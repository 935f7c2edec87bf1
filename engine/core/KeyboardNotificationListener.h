#pragma once
#include "engine/math/Geometry.h"

namespace engine {

// Where the on-screen keyboard starts and ends its slide, in design space, and how long it takes.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

// Told before the keyboard slides in or out. Registered with IMEDispatcher, not owned by it:
// remove it before it dies.
class KeyboardNotificationListener {
public:
    virtual ~KeyboardNotificationListener() = default;
    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) = 0;
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) = 0;
};

}  // namespace engine
