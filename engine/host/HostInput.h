#pragma once
#include "engine/core/KeyCode.h"
#include "engine/math/Geometry.h"

namespace engine {

// Host input in engine terms: the left mouse button is the one touch (id 0), keys are keys.
// Window points are mapped onto the frame (the window may show it stretched) and from there into
// design space, and delivered through the director's event dispatcher. Main thread only.
class HostInput {
public:
    static constexpr int kTouchId = 0;

    // The window's size in the units of the mouse positions given below.
    void setWindowSize(const Size& size) { _windowSize = size; }

    void leftButtonDown(const Vec2& windowPoint);
    void leftButtonUp(const Vec2& windowPoint);
    // Moves the touch while the button is held; otherwise nothing.
    void mouseMoved(const Vec2& windowPoint);
    // The wheel turned by `notches` (y > 0 away from the user) with the pointer at `windowPoint`.
    void mouseWheel(const Vec2& windowPoint, const Vec2& notches);
    // Cancels a touch in progress (the window lost focus mid-drag).
    void cancelTouch();
    bool isTouching() const { return _touching; }

    // A key goes to the keyboard listeners; while a text field is attached to the keyboard,
    // Backspace deletes in it and Enter types a newline into it instead.
    void key(KeyCode code, bool pressed);
    // A held key repeating: only the text field hears it (Backspace deletes on).
    void keyRepeated(KeyCode code);
    // Text the system typed (UTF-8), for the attached text field.
    void textInput(const char* utf8);

    Vec2 toDesign(const Vec2& windowPoint) const;

private:
    Size _windowSize;
    bool _touching = false;
    Vec2 _lastPoint;
};

}  // namespace engine
