/*
 * Routes keyboard text and deletions to the one attached delegate, and opens the simulated
 * keyboard when a delegate attaches with none before it, closing it when the attached one
 * detaches. Registered listeners are told of the slide before show or hide is called.
 */
#include "engine/core/IMEDispatcher.h"

#include <algorithm>

#include "engine/core/IMEDelegate.h"

namespace engine {

IMEDispatcher& IMEDispatcher::getInstance() {
    // Never destroyed: delegates and nodes may still detach from it while the program ends.
    static auto* instance = new IMEDispatcher();
    return *instance;
}

bool IMEDispatcher::attachDelegate(IMEDelegate* delegate) {
    if (!delegate) return false;
    IMEDelegate* previous = _attached;
    // Set before any callback, so code called from here already sees the new delegate. Swapping
    // one delegate for another leaves the keyboard up and sends the listeners nothing.
    _attached = delegate;
    if (!previous) {
        notify(true);
        _keyboard.show();
    } else if (previous != delegate) {
        previous->didDetachWithIME();
    }
    return true;
}

bool IMEDispatcher::detachDelegate(IMEDelegate* delegate) {
    if (!delegate || delegate != _attached) return false;
    // Cleared first, so a callback that detaches again gets false and nothing is sent twice.
    _attached = nullptr;
    notify(false);
    _keyboard.hide();
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::closeKeyboard() {
    if (_attached) detachDelegate(_attached);
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (_attached && text && length > 0) _attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (_attached) _attached->deleteBackward();
}

void IMEDispatcher::addKeyboardListener(KeyboardNotificationListener* listener) {
    // Not owned, so a listener must be removed before it is destroyed. Duplicates are ignored,
    // which keeps notifications single.
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) {
        _listeners.push_back(listener);
    }
}

void IMEDispatcher::removeKeyboardListener(KeyboardNotificationListener* listener) {
    std::erase(_listeners, listener);
}

void IMEDispatcher::notify(bool show) {
    const Rect shown = SimulatedKeyboard::shownRect(), hidden = SimulatedKeyboard::hiddenRect();
    // A listener may remove itself or another one while it is told.
    const std::vector<KeyboardNotificationListener*> listeners = _listeners;
    for (KeyboardNotificationListener* listener : listeners) {
        // Listeners added meanwhile are not in the copy and hear only the next change.
        if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) continue;
        IMEKeyboardNotificationInfo info{show ? hidden : shown, show ? shown : hidden,
                                         SimulatedKeyboard::kSlideSeconds};
        if (show) {
            listener->keyboardWillShow(info);
        } else {
            listener->keyboardWillHide(info);
        }
    }
}

}  // namespace engine
