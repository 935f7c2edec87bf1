#pragma once
#include "engine/actions/ScaleBy.h"

namespace engine {

// Scales the target to the given scales, from the scales it has when it begins.
class ScaleTo : public ScaleBy {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;

protected:
    ScaleTo(float duration, float x, float y) : ScaleBy(duration, x, y) {}

    void begin() override;
};

}  // namespace engine
