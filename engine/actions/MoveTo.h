#pragma once
#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to `position` (in its parent's space) from wherever it is when the move begins;
// like MoveBy it adds moves made meanwhile by others, which shift where it ends.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;

protected:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), _destination(position) {}

    void begin() override;

private:
    Vec2 _destination;
};

}  // namespace engine
