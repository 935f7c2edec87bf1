#include "loading/ImageScale.h"

#include <algorithm>

engine::Vec2 scaleIntoBox(int scaleType, const engine::Size& picture, const engine::Size& box) {
    const float x = box.width / picture.width;
    const float y = box.height / picture.height;
    switch (scaleType) {
        case SCALE_STRETCH:
        case SCALE_STRETCH_ALT:
            return {x, y};
        case SCALE_FIT:
        case SCALE_FIT_ALT:
            return {std::min(x, y), std::min(x, y)};
        default:
            return {std::max(x, y), std::max(x, y)};
    }
}
