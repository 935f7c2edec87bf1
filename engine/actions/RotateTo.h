#pragma once
#include "engine/actions/RotateBy.h"

namespace engine {

// Turns the target from its angle when it begins straight to `degrees` (clockwise), without
// wrapping: from 0 to 270 it turns 270 degrees and ends at exactly 270.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;

protected:
    RotateTo(float duration, float degrees) : RotateBy(duration, degrees) {}

    void begin() override;
};

}  // namespace engine
