#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/KeyCode.h"
#include "engine/host/FingerSlots.h"
#include "engine/host/HostControl.h"
#include "engine/host/HostControls.h"
#include "engine/math/Geometry.h"

namespace engine {

// Host input in engine terms, delivered through the director's event dispatcher: the left mouse
// button is a finger (hostTouchIds::kMouse), each finger on a touch screen another one, keys are
// keys, and the host's controls (HostControls) act for keys and gamepads. Window points are mapped
// onto the frame, which the window shows at its own aspect between bars (FrameInWindow), and from
// there into design space: a press in a bar is no touch, a drag into one stays at the frame's edge.
// Moves are held until the next frame and delivered once per touch, as a phone reports them (a game
// takes a frame's drag from its last move). Main thread only.
class HostInput {
public:
    // The window's size in the units of the mouse positions given below; until it is set they are
    // taken as frame pixels.
    void setWindowSize(const Size& size) { _windowSize = size; }
    HostControls& controls() { return _controls; }

    void leftButtonDown(const Vec2& windowPoint);
    void leftButtonUp(const Vec2& windowPoint);
    // Moves the mouse's touch while the button is held; otherwise nothing.
    void mouseMoved(const Vec2& windowPoint);
    // The wheel turned by `notches` (y > 0 away from the user) with the pointer at `windowPoint`;
    // nothing over a bar.
    void mouseWheel(const Vec2& windowPoint, const Vec2& notches);

    // A finger of a touch screen, named as SDL names it, at a point given from 0 to 1 across the
    // window on each axis. Beyond kFingerCount fingers at once the others are not touches.
    void fingerDown(std::int64_t device, std::int64_t finger, const Vec2& windowFraction);
    void fingerMoved(std::int64_t device, std::int64_t finger, const Vec2& windowFraction);
    void fingerUp(std::int64_t device, std::int64_t finger, const Vec2& windowFraction);

    // Before each frame: delivers the moves held back and moves the steering finger.
    void beginFrame(float seconds);
    // Cancels every touch in progress and lets go of held keys and buttons (the window lost focus).
    void cancelAll();
    // Touches of the mouse and fingers that are down.
    std::size_t touchesDown() const { return _down.size(); }

    // A key the host may take as one of its controls (ControlBindings), by its physical key: true
    // when taken, and then the key does not go to key(). A key taken at its press is taken at its
    // release too. While a text field has the keyboard only Back and FullScreen are taken:
    // letters, Space and Enter are the field's.
    bool controlKey(int physicalKey, std::optional<HostControl> control, bool pressed);
    // A key goes to the keyboard listeners; while a text field is attached to the keyboard,
    // Backspace deletes in it and Enter types a newline into it instead.
    void key(KeyCode code, bool pressed);
    // A held key repeating: only the text field hears it (Backspace deletes on).
    void keyRepeated(KeyCode code);
    // Text the system typed (UTF-8), for the attached text field.
    void textInput(const char* utf8);

private:
    // Design points of window points: empty in a bar; the clamped one keeps to the frame's edge.
    std::optional<Vec2> toDesign(const Vec2& windowPoint) const;
    Vec2 toDesignClamped(const Vec2& windowPoint) const;
    Vec2 fractionToWindow(const Vec2& windowFraction) const;

    void press(int touchId, const Vec2& windowPoint);
    void moveLater(int touchId, const Vec2& windowPoint);
    void lift(int touchId, const Vec2& windowPoint);
    void deliverMove(int touchId);

    Size _windowSize;
    std::map<int, Vec2> _down;           // touches of the mouse and fingers, at their last design point
    std::map<int, Vec2> _pendingMoves;   // design points not delivered yet
    FingerSlots _fingers;
    HostControls _controls;
    std::map<int, HostControl> _keysTaken;  // physical keys pressed as controls
};

}  // namespace engine
