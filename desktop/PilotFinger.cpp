/*
 * Sends a finger's touches through the dispatcher, with _down and _position as the gate, so that a
 * finger already down is lifted before it is pressed again.
 */
#include "desktop/PilotFinger.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace desktop {
namespace {

void touch(engine::TouchPhase phase, const engine::Vec2& at) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, PilotFinger::kTouchId, at);
}

}  // namespace

void PilotFinger::press(const engine::Vec2& at) {
    lift();
    _down = true;
    _position = at;
    touch(engine::TouchPhase::Began, at);
}

void PilotFinger::slideTo(const engine::Vec2& to) {
    if (!_down || to == _position) return;
    _position = to;
    touch(engine::TouchPhase::Moved, to);
}

void PilotFinger::lift() {
    if (!_down) return;
    // Cleared before the dispatch, so that a listener calling lift() again sends no second ended
    // touch.
    _down = false;
    touch(engine::TouchPhase::Ended, _position);
}

}  // namespace desktop
