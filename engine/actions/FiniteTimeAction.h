#pragma once
#include "engine/actions/Action.h"

namespace engine {

// An action with a known length. Time moves it on through `advance`, which reports the part of a
// step that was left once the action completed, so a sequence hands that time to its next action
// and a chain of actions ends on the frame its total length is reached.
class FiniteTimeAction : public Action {
public:
    // Float accumulation of frame steps misses an exact total by a few ulps; an action counts as
    // complete when its elapsed time is this close to its length (far below half a frame).
    static constexpr double kTimeEpsilon = 1e-4;

    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override { advance(dt); }
    FiniteTimeAction* clone() const override = 0;

    // Moves the action on by `dt` seconds. Returns the time left over after it completed (0 while
    // it still runs, `dt` when it was already done).
    virtual double advance(double dt) = 0;

    float getDuration() const { return _duration; }

protected:
    explicit FiniteTimeAction(float duration);

    float _duration;
    bool _done = false;
};

}  // namespace engine
