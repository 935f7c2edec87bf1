/*
 * Converts window points to frame points by undoing the letterbox: the shown rectangle's corner is
 * subtracted, then the rest is scaled to frame pixels.
 */
#include "engine/host/FrameInWindow.h"

#include <algorithm>

#include "engine/math/Letterbox.h"

namespace engine {
namespace {

Vec2 fromShown(const Vec2& windowPoint, const Rect& shown, const Size& frameSize) {
    // One factor serves both axes because the rectangle keeps the frame's aspect. With a 1920 wide
    // frame shown 960 wide from x 100, window x 340 becomes (340 - 100) * 2 = 480.
    return (windowPoint - shown.origin) * (frameSize.width / shown.size.width);
}

}  // namespace

std::optional<Vec2> windowToFrame(const Vec2& windowPoint, const Size& windowSize, const Size& frameSize) {
    const Rect shown = letterboxRect(frameSize, windowSize);
    if (shown.size.width <= 0 || !shown.containsPoint(windowPoint)) return std::nullopt;
    return fromShown(windowPoint, shown, frameSize);
}

Vec2 windowToFrameClamped(const Vec2& windowPoint, const Size& windowSize, const Size& frameSize) {
    const Rect shown = letterboxRect(frameSize, windowSize);
    if (shown.size.width <= 0) return {};
    const Vec2 inside(std::clamp(windowPoint.x, shown.getMinX(), shown.getMaxX()),
                      std::clamp(windowPoint.y, shown.getMinY(), shown.getMaxY()));
    return fromShown(inside, shown, frameSize);
}

}  // namespace engine
