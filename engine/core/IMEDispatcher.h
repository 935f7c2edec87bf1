#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/KeyboardNotificationListener.h"
#include "engine/core/SimulatedKeyboard.h"

namespace engine {

class IMEDelegate;

// Routes the system keyboard to the one attached IMEDelegate and tells keyboard listeners when the
// keyboard will show or hide. The keyboard opens when a delegate attaches while none is attached,
// passes to a delegate attaching while another one is, and closes when the attached one detaches.
// On the desktop it is the SimulatedKeyboard, and the host feeds typed text and Backspace in
// through the dispatch calls. The back key closes the keyboard while it is up, as a phone's does.
// Delegates and listeners are not owned. Main thread only.
class IMEDispatcher {
public:
    static IMEDispatcher& getInstance();

    // False for null.
    bool attachDelegate(IMEDelegate* delegate);
    // False when `delegate` is not the attached one.
    bool detachDelegate(IMEDelegate* delegate);
    // Detaches whichever delegate is attached, if any.
    void closeKeyboard();
    IMEDelegate* getAttachedDelegate() const { return _attached; }

    // To the attached delegate, if any.
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();

    // Adding one twice or removing one never added is harmless.
    void addKeyboardListener(KeyboardNotificationListener* listener);
    void removeKeyboardListener(KeyboardNotificationListener* listener);

    bool isKeyboardShown() const { return _keyboard.isShown(); }
    const SimulatedKeyboard& getKeyboard() const { return _keyboard; }

private:
    IMEDispatcher() = default;
    void notify(bool show);

    IMEDelegate* _attached = nullptr;
    std::vector<KeyboardNotificationListener*> _listeners;
    // The dispatcher is never destroyed, so the keyboard may call back into it at any time.
    SimulatedKeyboard _keyboard{[this] { closeKeyboard(); }};
};

}  // namespace engine
