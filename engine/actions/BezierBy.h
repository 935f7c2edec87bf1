#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/BezierConfig.h"

namespace engine {

// Moves the target along a cubic Bézier curve whose points are relative to where the target is
// when the move begins. Like MoveBy, it keeps moves made meanwhile by others.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;

    // Point of the curve p0..p3 at parameter t (0..1).
    static Vec2 pointAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t);

protected:
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), _config(config) {}

    void begin() override;
    void update(float progress) override;

    BezierConfig _config;
    // Absolute points of the running curve, fixed when it begins.
    Vec2 _p0, _p1, _p2, _p3;

private:
    Vec2 _placed;  // where this move last put the target
    Vec2 _shift;   // what others moved the target by since the move began
};

}  // namespace engine
