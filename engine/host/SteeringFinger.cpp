/*
 * Turns a steering direction into one touch that begins, moves and ends, with _down and _position
 * carrying it from frame to frame. Each advance either lifts the finger or slides it one step,
 * pressing at the grip first where needed.
 */
#include "engine/host/SteeringFinger.h"

#include <optional>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/host/ControlTargets.h"
#include "engine/host/HostTouchIds.h"

namespace engine {
namespace {

void touch(TouchPhase phase, const Vec2& at) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, hostTouchIds::kSteering, at);
}

bool insideFingerArea(const Vec2& point) {
    constexpr float margin = SteeringFinger::kMargin;
    return point.x >= margin && point.x <= Director::kDesignWidth - margin && point.y >= margin &&
           point.y <= Director::kDesignHeight - margin;
}

// (1, 1) becomes about (0.71, 0.71); shorter directions, as from a half-tilted stick, stay slower.
Vec2 cutToUnitLength(Vec2 direction) {
    const float length = direction.length();
    return length > 1 ? direction / length : direction;
}

}  // namespace

void SteeringFinger::advance(float seconds, Vec2 direction, const ControlTargets* targets) {
    if (direction == Vec2() || seconds <= 0) {
        lift();
        return;
    }
    const std::optional<Vec2> grip = targets ? targets->steeringGrip() : std::nullopt;
    if (!grip) {
        lift();
        return;
    }
    // A full direction for 1/60 s gives 10 units.
    const Vec2 step = cutToUnitLength(direction) * (kSpeed * seconds);
    // press sets _position to the grip, so the slide below starts from there within the same
    // frame.
    if (!_down || !insideFingerArea(_position + step)) press(*grip);
    slideTo(_position + step);
}

void SteeringFinger::press(const Vec2& at) {
    lift();
    _down = true;
    _position = at;
    touch(TouchPhase::Began, at);
}

void SteeringFinger::slideTo(const Vec2& to) {
    _position = to;
    touch(TouchPhase::Moved, to);
}

void SteeringFinger::lift() {
    if (!_down) return;
    _down = false;
    touch(TouchPhase::Ended, _position);
}

}  // namespace engine
