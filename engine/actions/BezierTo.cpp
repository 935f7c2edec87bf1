/*
 * Reuses the relative curve's stepping, with absolute points.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return handOut(new BezierTo(duration, config));
}

BezierTo* BezierTo::clone() const { return create(_duration, _config); }

void BezierTo::begin() {
    // Must run first: it sets the start point and shift, but also fills the three points replaced
    // below.
    BezierBy::begin();
    _p1 = _config.controlPoint1;
    _p2 = _config.controlPoint2;
    _p3 = _config.endPosition;
}

}  // namespace engine
