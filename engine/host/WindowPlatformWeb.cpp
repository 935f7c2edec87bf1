#include <algorithm>
#include <cmath>

#include "engine/host/WindowPlatform.h"

namespace engine {
namespace {

int pixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

}  // namespace

WindowCreation windowCreationFor(const Size& frameSize, float) {
    return {pixels(frameSize.width), pixels(frameSize.height), 0};
}

// The next animation frame comes back here; the events arrive meanwhile.
void waitForWindowEvent(int) {}

}  // namespace engine
