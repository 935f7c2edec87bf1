#pragma once
#include "engine/actions/BezierBy.h"

namespace engine {

// Moves the target along a cubic Bézier curve with absolute control and end points, starting
// wherever the target is when the move begins.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;

protected:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config) {}

    void begin() override;
};

}  // namespace engine
