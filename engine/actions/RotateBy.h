#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by `degrees` clockwise (negative: counter-clockwise) from its angle when it begins.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), _degrees(degrees) {}

    void begin() override;
    void update(float progress) override;

    // The turn for RotateBy, the final angle for RotateTo.
    float _degrees;
    float _start = 0;
    float _end = 0;
};

}  // namespace engine
