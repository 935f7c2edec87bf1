#pragma once

namespace engine {

// What the host's keys and gamepad buttons do, whichever key or button it was.
enum class HostControl {
    SteerLeft,
    SteerRight,
    SteerUp,
    SteerDown,
    Pause,       // taps the pause button (ControlTargets)
    MainButton,  // presses the screen's main button (ControlTargets)
    Back,        // the phone's back key
    FullScreen,  // the window toggles full screen
};

}  // namespace engine
