#pragma once
#include <cstdint>

#include "engine/math/Geometry.h"

namespace engine {

// How the platform's window is made: its size in pixels and SDL's window flags.
struct WindowCreation {
    int width;
    int height;
    std::uint32_t flags;
};

// A desktop window shows the frame at the view's zoom, resizable; a page's canvas is exactly the
// frame, one pixel per pixel, and the page scales the element (SDL would otherwise size the canvas
// from the page's layout and the display's pixel ratio).
WindowCreation windowCreationFor(const Size& frameSize, float zoom);

// Sleeps until an event arrives or `milliseconds` pass, where the platform lets the main thread
// sleep; a page's main thread must return to the browser instead, so there it returns at once.
void waitForWindowEvent(int milliseconds);

}  // namespace engine
