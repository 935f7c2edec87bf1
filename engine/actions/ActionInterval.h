#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Every step adds the frame time to the elapsed time and
// calls `update` with the progress 0..1; the step at which the elapsed time reaches the duration
// applies progress 1 and completes the action, handing back the excess.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    ActionInterval* clone() const override = 0;

    double getElapsed() const { return _elapsed; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    // Reads the target's starting state. Runs at the first step rather than at start, so that a
    // node placed after its action was started moves from where it was placed.
    virtual void begin() {}
    virtual void update(float progress) = 0;

private:
    double _elapsed = 0;
    bool _begun = false;
};

}  // namespace engine
