/*
 * Starts all its actions on one target and gives each unfinished one the same dt, in list order. A
 * child is stopped as soon as it completes, while the spawn goes on until none is left. The time
 * it then reports as unused is what remained after the last child to finish.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return handOut(new Spawn(actions)); }

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : FiniteTimeAction(0) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    _duration = longest;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_actions.size());
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    if (!_done) {
        for (FiniteTimeAction* action : _actions) {
            // Children that are done were already stopped in advance and must not be stopped
            // twice.
            if (!action->isDone()) action->stop();
        }
    }
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
    if (_done) return dt;
    const auto run = getRunCount();
    // The spawn ends with its longest action, whose leftover is the smallest of this step's.
    double leftover = dt;
    // Stays true for an empty spawn, which therefore completes at once and returns the full dt.
    bool allDone = true;
    for (FiniteTimeAction* action : _actions) {
        if (action->isDone()) continue;
        const double rest = action->advance(dt);
        // A child may stop or restart the spawn, so the other children must not be advanced for
        // the old run.
        if (!isStillRunning(run)) return 0;
        if (action->isDone()) {
            action->stop();
            // For children of 1 s and 1.5 s and a first step of 2 s, the rests are 1 and 0.5, so
            // 0.5 is returned.
            leftover = std::min(leftover, rest);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    _done = true;
    return leftover;
}

}  // namespace engine
