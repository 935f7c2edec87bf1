/*
 * Turns host controls into the touches and key events that the game gets from the EventDispatcher.
 * Steering is kept as state: control and stick only record what is held, and beginFrame adds it up
 * and advances _steering with the sum. The pause and main buttons act at once, a press beginning a
 * touch at the point ControlTargets names and the release ending it there.
 */
#include "engine/host/HostControls.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/host/ControlTargets.h"
#include "engine/host/HostTouchIds.h"

namespace engine {
namespace {

constexpr std::array kSteerings{
    std::pair{HostControl::SteerLeft, Vec2(-1, 0)},
    std::pair{HostControl::SteerRight, Vec2(1, 0)},
    std::pair{HostControl::SteerUp, Vec2(0, 1)},
    std::pair{HostControl::SteerDown, Vec2(0, -1)},
};

std::optional<Vec2> steeringOf(HostControl control) {
    for (const auto& [steer, direction] : kSteerings) {
        if (steer == control) return direction;
    }
    return std::nullopt;
}

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

}  // namespace

void HostControls::control(Source source, HostControl control, bool pressed) {
    if (steeringOf(control)) {
        if (pressed) {
            // Stored by source, not by control: with Left and A both down, letting go of one
            // leaves the other steering.
            _held[source] = control;
        } else {
            _held.erase(source);
        }
        return;
    }
    switch (control) {
        case HostControl::Pause: pressed ? pressButton(&ControlTargets::pauseButton) : releaseButton(); break;
        case HostControl::MainButton: pressed ? pressButton(&ControlTargets::mainButton) : releaseButton(); break;
        case HostControl::Back: dispatcher().dispatchKey(KeyCode::Back, pressed); break;
        default: break;  // full screen is the window's
    }
}

void HostControls::stick(int gamepad, const Vec2& steering) {
    // An exact comparison works because stickSteering returns a true zero inside the dead zone.
    if (steering == Vec2()) {
        _sticks.erase(gamepad);
    } else {
        _sticks[gamepad] = steering;
    }
}

void HostControls::forgetGamepad(int gamepad) {
    _sticks.erase(gamepad);
    std::erase_if(_held, [gamepad](const auto& held) { return held.first.device == gamepad; });
}

bool HostControls::isHeld(HostControl control) const {
    return std::any_of(_held.begin(), _held.end(), [control](const auto& held) { return held.second == control; });
}

Vec2 HostControls::steeringDirection() const {
    Vec2 direction;
    for (const auto& [steer, unit] : kSteerings) {
        // A control held by two sources counts once, and opposite ones cancel out. Up with right
        // gives (1, 1), which is longer than 1; the sum is not normalized here, and stick values
        // are added on top.
        if (isHeld(steer)) direction += unit;
    }
    for (const auto& [gamepad, steering] : _sticks) direction += steering;
    return direction;
}

void HostControls::beginFrame(float seconds) { _steering.advance(seconds, steeringDirection(), _targets); }

void HostControls::releaseAll() {
    _held.clear();
    _sticks.clear();
    _steering.lift();
    releaseButton();
}

void HostControls::pressButton(TargetQuery target) {
    const std::optional<Vec2> at = _targets ? (_targets->*target)() : std::nullopt;
    if (!at) return;
    // A second press while one is held begins the same id again: the dispatcher cancels the first.
    _buttonDown = at;
    dispatcher().dispatchTouch(TouchPhase::Began, hostTouchIds::kButtonPress, *at);
}

void HostControls::releaseButton() {
    // Nothing is down when the press found no target, and then the release must not send an end
    // without a beginning.
    if (!_buttonDown) return;
    dispatcher().dispatchTouch(TouchPhase::Ended, hostTouchIds::kButtonPress, *_buttonDown);
    _buttonDown.reset();
}

}  // namespace engine
