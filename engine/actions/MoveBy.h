#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `delta` from wherever it is when the move begins. Moves made meanwhile by
// others (another move in a spawn, a setPosition) are kept and added to this one.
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

private:
    Vec2 _placed;  // where this move last put the target
    Vec2 _shift;   // what others moved the target by since the move began
};

}  // namespace engine
