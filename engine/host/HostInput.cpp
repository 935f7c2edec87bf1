/*
 * Host events end here as dispatched touches, scrolls, keys and text. Window points go through
 * toDesign or toDesignClamped; press enters a touch in _down, moveLater parks its newest point in
 * _pendingMoves, and deliverMove sends that point on from beginFrame or lift. _down decides what
 * the game hears: an id missing from it gets no Moved and no Ended. Keys are offered to controlKey
 * first and go to key only when it answers false.
 */
#include "engine/host/HostInput.h"

#include <cstring>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/IMEDispatcher.h"
#include "engine/host/FrameInWindow.h"
#include "engine/host/HostTouchIds.h"

namespace engine {
namespace {

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

bool textFieldHasKeyboard() { return IMEDispatcher::getInstance().getAttachedDelegate() != nullptr; }

// A zero side cannot be scaled by, so such a size counts as not set and points are read as frame
// pixels.
bool windowSizeKnown(const Size& size) { return size.width > 0 && size.height > 0; }

}  // namespace

std::optional<Vec2> HostInput::toDesign(const Vec2& windowPoint) const {
    const Director& director = *Director::getInstance();
    if (!windowSizeKnown(_windowSize)) return director.convertFrameToDesign(windowPoint);
    const std::optional<Vec2> framePoint = windowToFrame(windowPoint, _windowSize, director.getFrameSize());
    return framePoint ? std::optional<Vec2>(director.convertFrameToDesign(*framePoint)) : std::nullopt;
}

Vec2 HostInput::toDesignClamped(const Vec2& windowPoint) const {
    const Director& director = *Director::getInstance();
    if (!windowSizeKnown(_windowSize)) return director.convertFrameToDesign(windowPoint);
    return director.convertFrameToDesign(windowToFrameClamped(windowPoint, _windowSize, director.getFrameSize()));
}

// In an 800 by 600 window the fraction (0.5, 0.25) becomes the window point (400, 150), so fingers
// then take the same path as the mouse.
Vec2 HostInput::fractionToWindow(const Vec2& windowFraction) const {
    if (!windowSizeKnown(_windowSize)) {
        const Size frame = Director::getInstance()->getFrameSize();
        return {windowFraction.x * frame.width, windowFraction.y * frame.height};
    }
    return {windowFraction.x * _windowSize.width, windowFraction.y * _windowSize.height};
}

// --- touches ---

void HostInput::press(int touchId, const Vec2& windowPoint) {
    const std::optional<Vec2> at = toDesign(windowPoint);
    if (!at) return;  // in a bar
    // If this id is pressed again without a lift, a point left from its former drag must not
    // follow the new Began.
    _pendingMoves.erase(touchId);
    _down[touchId] = *at;
    dispatcher().dispatchTouch(TouchPhase::Began, touchId, *at);
}

void HostInput::moveLater(int touchId, const Vec2& windowPoint) {
    // The check keeps a hovering mouse silent, and a drag that began in a bar. A later point
    // overwrites an earlier one, so three motions within a frame give one Moved, at the last
    // point.
    if (_down.contains(touchId)) _pendingMoves[touchId] = toDesignClamped(windowPoint);
}

void HostInput::deliverMove(int touchId) {
    const auto pending = _pendingMoves.find(touchId);
    if (pending == _pendingMoves.end()) return;
    const Vec2 at = pending->second;
    // The entry goes before the returns below: beginFrame loops until the map is empty and would
    // never end if a call left its entry there.
    _pendingMoves.erase(pending);
    const auto down = _down.find(touchId);
    // A pointer that moved and came back within the frame has not moved for the game.
    if (down == _down.end() || down->second == at) return;
    down->second = at;
    dispatcher().dispatchTouch(TouchPhase::Moved, touchId, at);
}

void HostInput::lift(int touchId, const Vec2& windowPoint) {
    if (!_down.contains(touchId)) return;
    // The way there is the game's too: the drag up to the lift counts.
    deliverMove(touchId);
    // Erased before the dispatch, so a listener that asks touchesDown() during Ended no longer
    // counts this touch.
    _down.erase(touchId);
    // Clamped, because a lift over a bar must still end the touch; it ends at the frame's edge.
    dispatcher().dispatchTouch(TouchPhase::Ended, touchId, toDesignClamped(windowPoint));
}

void HostInput::leftButtonDown(const Vec2& windowPoint) { press(hostTouchIds::kMouse, windowPoint); }

void HostInput::leftButtonUp(const Vec2& windowPoint) { lift(hostTouchIds::kMouse, windowPoint); }

void HostInput::mouseMoved(const Vec2& windowPoint) { moveLater(hostTouchIds::kMouse, windowPoint); }

void HostInput::mouseWheel(const Vec2& windowPoint, const Vec2& notches) {
    if (const std::optional<Vec2> at = toDesign(windowPoint)) dispatcher().dispatchMouseScroll(*at, notches);
}

void HostInput::fingerDown(std::int64_t device, std::int64_t finger, const Vec2& windowFraction) {
    const Vec2 windowPoint = fractionToWindow(windowFraction);
    if (!toDesign(windowPoint)) return;  // in a bar: no touch, and no slot taken
    if (const std::optional<int> id = _fingers.press(device, finger)) press(*id, windowPoint);
}

void HostInput::fingerMoved(std::int64_t device, std::int64_t finger, const Vec2& windowFraction) {
    if (const std::optional<int> id = _fingers.find(device, finger)) moveLater(*id, fractionToWindow(windowFraction));
}

void HostInput::fingerUp(std::int64_t device, std::int64_t finger, const Vec2& windowFraction) {
    if (const std::optional<int> id = _fingers.release(device, finger)) lift(*id, fractionToWindow(windowFraction));
}

void HostInput::beginFrame(float seconds) {
    while (!_pendingMoves.empty()) deliverMove(_pendingMoves.begin()->first);
    _controls.beginFrame(seconds);
}

void HostInput::cancelAll() {
    _pendingMoves.clear();
    _fingers.clear();
    // _down is emptied before the dispatches, so the loop walks a copy that nothing a listener
    // does can change.
    const std::map<int, Vec2> down = std::exchange(_down, {});
    for (const auto& [touchId, at] : down) dispatcher().dispatchTouch(TouchPhase::Cancelled, touchId, at);
    _keysTaken.clear();
    _controls.releaseAll();
}

// --- keys ---

bool HostInput::controlKey(int physicalKey, std::optional<HostControl> control, bool pressed) {
    const HostControls::Source source{HostControls::Source::kKeyboard, physicalKey};
    if (!pressed) {
        const auto taken = _keysTaken.find(physicalKey);
        if (taken == _keysTaken.end()) return false;
        // The release uses the control stored at the press and ignores the one passed in: a
        // modifier let go in between could map the key to another control and leave the first one
        // held.
        _controls.control(source, taken->second, false);
        _keysTaken.erase(taken);
        return true;
    }
    if (!control) return false;
    const bool typedIntoAField = *control != HostControl::Back && *control != HostControl::FullScreen;
    // A press refused here leaves no entry in _keysTaken, so its release is refused as well and
    // both reach key().
    if (typedIntoAField && textFieldHasKeyboard()) return false;
    _keysTaken[physicalKey] = *control;
    _controls.control(source, *control, true);
    return true;
}

void HostInput::key(KeyCode code, bool pressed) {
    if (code == KeyCode::None) return;
    // As on a phone, the keyboard's own keys go to the text field it types into, not to the app's
    // key listeners (where Backspace would close a dialog).
    const bool editing = code == KeyCode::Backspace || code == KeyCode::Enter;
    if (editing && textFieldHasKeyboard()) {
        // The field edits at the press; the release is swallowed with it, so the listeners hear
        // neither.
        if (pressed) keyRepeated(code);
        return;
    }
    dispatcher().dispatchKey(code, pressed);
}

// Serves the first press, through key(), as well as the repeats; other keys do nothing here.
void HostInput::keyRepeated(KeyCode code) {
    IMEDispatcher& ime = IMEDispatcher::getInstance();
    if (code == KeyCode::Backspace) ime.dispatchDeleteBackward();
    if (code == KeyCode::Enter) ime.dispatchInsertText("\n", 1);
}

void HostInput::textInput(const char* utf8) {
    // The length is in bytes, not characters: one accented letter may count as two.
    if (utf8) IMEDispatcher::getInstance().dispatchInsertText(utf8, std::strlen(utf8));
}

}  // namespace engine
