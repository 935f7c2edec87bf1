#include "engine/host/HostInput.h"

#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/IMEDispatcher.h"

namespace engine {
namespace {

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

}  // namespace

Vec2 HostInput::toDesign(const Vec2& windowPoint) const {
    const Director& director = *Director::getInstance();
    const Size frame = director.getFrameSize();
    const Vec2 framePoint(_windowSize.width > 0 ? windowPoint.x * frame.width / _windowSize.width : windowPoint.x,
                          _windowSize.height > 0 ? windowPoint.y * frame.height / _windowSize.height : windowPoint.y);
    return director.convertFrameToDesign(framePoint);
}

void HostInput::leftButtonDown(const Vec2& windowPoint) {
    _touching = true;
    _lastPoint = toDesign(windowPoint);
    dispatcher().dispatchTouch(TouchPhase::Began, kTouchId, _lastPoint);
}

void HostInput::leftButtonUp(const Vec2& windowPoint) {
    if (!_touching) return;
    _touching = false;
    _lastPoint = toDesign(windowPoint);
    dispatcher().dispatchTouch(TouchPhase::Ended, kTouchId, _lastPoint);
}

void HostInput::mouseMoved(const Vec2& windowPoint) {
    if (!_touching) return;
    _lastPoint = toDesign(windowPoint);
    dispatcher().dispatchTouch(TouchPhase::Moved, kTouchId, _lastPoint);
}

void HostInput::mouseWheel(const Vec2& windowPoint, const Vec2& notches) {
    dispatcher().dispatchMouseScroll(toDesign(windowPoint), notches);
}

void HostInput::cancelTouch() {
    if (!_touching) return;
    _touching = false;
    dispatcher().dispatchTouch(TouchPhase::Cancelled, kTouchId, _lastPoint);
}

void HostInput::key(KeyCode code, bool pressed) {
    if (code == KeyCode::None) return;
    // As on a phone, the keyboard's own keys go to the text field it types into, not to the app's
    // key listeners (where Backspace would close a dialog).
    const bool editing = code == KeyCode::Backspace || code == KeyCode::Enter;
    if (editing && IMEDispatcher::getInstance().getAttachedDelegate()) {
        if (pressed) keyRepeated(code);
        return;
    }
    dispatcher().dispatchKey(code, pressed);
}

void HostInput::keyRepeated(KeyCode code) {
    IMEDispatcher& ime = IMEDispatcher::getInstance();
    if (code == KeyCode::Backspace) ime.dispatchDeleteBackward();
    if (code == KeyCode::Enter) ime.dispatchInsertText("\n", 1);
}

void HostInput::textInput(const char* utf8) {
    if (utf8) IMEDispatcher::getInstance().dispatchInsertText(utf8, std::strlen(utf8));
}

}  // namespace engine
