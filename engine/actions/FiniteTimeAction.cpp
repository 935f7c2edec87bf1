/*
 * Turns negative durations into zero and clears the finished flag on each start, so an action can
 * run again.
 */
#include "engine/actions/FiniteTimeAction.h"

#include <algorithm>

namespace engine {

FiniteTimeAction::FiniteTimeAction(float duration) : _duration(std::max(0.0f, duration)) {}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

}  // namespace engine
