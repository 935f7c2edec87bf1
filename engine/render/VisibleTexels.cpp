/*
 * Scans the alpha bytes row by row, widening a bounding box by each row's first and last visible
 * texel.
 */
#include "engine/render/VisibleTexels.h"

#include <algorithm>

namespace engine {

Rect visibleTexels(std::span<const std::uint8_t> rgba, int width, int height) {
    // Starts inside out, so the first visible texel sets every side; right stays -1 if there is
    // none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
    // Both ends are inclusive: columns 3 to 5 of 10 grow to 2 to 6, width 5.
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

}  // namespace engine
