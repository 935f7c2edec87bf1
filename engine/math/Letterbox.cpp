/*
 * Scales a size uniformly until it just fits inside another and centres it there.
 */
#include "engine/math/Letterbox.h"

#include <algorithm>

namespace engine {

Rect letterboxRect(const Size& content, const Size& bounds) {
    const Vec2 centre(bounds.width / 2, bounds.height / 2);
    // Returns before the divisions below can meet a zero.
    if (content.width <= 0 || content.height <= 0 || bounds.width <= 0 || bounds.height <= 0) return {centre, Size()};
    // 16x9 in 1600x1200: min(100, 133.3) = 100, giving 1600x900 at (0, 150).
    const float scale = std::min(bounds.width / content.width, bounds.height / content.height);
    const Size fitted = content * scale;
    return {centre - Vec2(fitted.width / 2, fitted.height / 2), fitted};
}

}  // namespace engine
