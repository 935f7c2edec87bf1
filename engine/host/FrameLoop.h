#pragma once
#include <functional>

namespace engine {

// What one turn of a frame loop did.
enum class FrameResult {
    Drawn,  // a frame ran: the next one is due one interval later
    Idle,   // no frame ran (the app is in the background): the schedule starts again afterwards
    Stop,   // the loop ends
};

// A window's frame loop, one per platform (FrameLoopNative.cpp, FrameLoopWeb.cpp). Calls `frame`
// once per display frame, `interval()` seconds apart where the platform paces the frames itself,
// until it returns Stop; then calls `done`. The native loop runs to the end before it returns; a
// browser's loop returns at once and runs on animation frames, so whatever the callbacks use must
// live until `done` has run. Main thread.
void runFrameLoop(std::function<FrameResult()> frame, std::function<double()> interval, std::function<void()> done);

}  // namespace engine
