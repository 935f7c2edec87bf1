#pragma once
#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"

// How a downloaded picture is scaled into its box: 0 and 3 stretch it to the box, 1 and 4 fit it
// inside (the smaller ratio on both axes), every other value covers the box (the larger ratio).
enum TYPE_SCALE : int {
    SCALE_STRETCH = 0,
    SCALE_FIT = 1,
    SCALE_COVER = 2,
    SCALE_STRETCH_ALT = 3,
    SCALE_FIT_ALT = 4,
};

// The x and y scale that puts a picture of `picture` size into `box`; both sizes positive.
engine::Vec2 scaleIntoBox(int scaleType, const engine::Size& picture, const engine::Size& box);
