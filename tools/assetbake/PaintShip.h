#pragma once
#include "Canvas.h"

namespace assetbake {

// The player's fighter, nose up, on a canvas of about 102 x 110 (scaled to fit otherwise).
// bank: 0 level, -1 leaning fully left, +1 fully right.
void drawPlane(Canvas& canvas, double bank);

}  // namespace assetbake
