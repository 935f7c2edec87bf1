#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's scales by the given factors, from the scales it has when it begins.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;

protected:
    ScaleBy(float duration, float x, float y) : ActionInterval(duration), _x(x), _y(y) {}

    void begin() override;
    void update(float progress) override;

    // The factors for ScaleBy, the final scales for ScaleTo.
    float _x, _y;
    float _startX = 1, _startY = 1;
    float _endX = 1, _endY = 1;
};

}  // namespace engine
