#pragma once

namespace engine::hostTouchIds {

// The touch ids the host gives its input sources: a touch whose id begins again is cancelled, so
// no source may take another's. Id 1 is left to the hosted program's own finger (the desktop pilot).
inline constexpr int kMouse = 0;
inline constexpr int kSteering = 2;     // the keys' and the gamepad's drag
inline constexpr int kButtonPress = 3;  // Enter, P and the gamepad's buttons pressing a button
inline constexpr int kFirstFinger = 4;  // fingers of a touch screen, up to kFingerCount at once
inline constexpr int kFingerCount = 10;

constexpr bool isHostTouchId(int id) {
    return id == kMouse || id == kSteering || id == kButtonPress || (id >= kFirstFinger && id < kFirstFinger + kFingerCount);
}

}  // namespace engine::hostTouchIds
