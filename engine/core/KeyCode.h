#pragma once

namespace engine {

// Keys the engine reports. `Back` is the device's back key (Escape on the desktop); `Backspace` is
// the text-deleting key, a different key.
enum class KeyCode {
    None,
    Back,
    Backspace,
    Menu,
    Enter,
    Tab,
    Space,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

}  // namespace engine
