/*
 * Sizes and waits for a desktop window.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/host/WindowPlatform.h"

namespace engine {
namespace {

// Never below 1 pixel; 320 at zoom 1.5 gives 480.
int zoomed(float length, float zoom) { return std::max(1, static_cast<int>(std::lround(length * zoom))); }

}  // namespace

WindowCreation windowCreationFor(const Size& frameSize, float zoom) {
    return {zoomed(frameSize.width, zoom), zoomed(frameSize.height, zoom), SDL_WINDOW_RESIZABLE};
}

// With null, SDL leaves the event queued for pumpEvents.
void waitForWindowEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

}  // namespace engine
