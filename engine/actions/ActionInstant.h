#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that takes no time: it acts once, on its first step, and passes the whole step on.
class ActionInstant : public FiniteTimeAction {
public:
    double advance(double dt) override;
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

    virtual void execute() = 0;
};

}  // namespace engine
