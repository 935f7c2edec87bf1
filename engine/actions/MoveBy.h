#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `delta` from wherever it is when the move begins.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), _delta(delta) {}

    void begin() override;
    void update(float progress) override;

    Vec2 _delta;
    Vec2 _start;
    Vec2 _end;
};

}  // namespace engine
