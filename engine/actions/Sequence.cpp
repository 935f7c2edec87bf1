/*
 * Steps through a list of actions, with _current marking the one that is running. Each action is
 * started only when the one before it has completed and been stopped, so it begins from the state
 * that one left behind.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return handOut(new Sequence(actions)); }

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : FiniteTimeAction(0) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        total += action->getDuration();
    }
    // The sum is known only after the loop, so the base class was given 0 at first.
    _duration = total;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_actions.size());
    // Each child is cloned as well, because a child holds the progress of its own run.
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _current = 0;
    if (!_actions.empty()) _actions.front()->startWithTarget(target);
}

void Sequence::stop() {
    if (!_done && _current < _actions.size()) _actions.at(_current)->stop();
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
    if (_done) return dt;
    const auto run = getRunCount();
    double remaining = dt;
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions.at(_current);
        // With actions of 1 s and 2 s, a first step of 1.25 s completes the first and gives the
        // second 0.25 s.
        remaining = action->advance(remaining);
        // The child may have stopped or restarted this sequence, in which case _current no longer
        // belongs to this run.
        if (!isStillRunning(run) || !action->isDone()) return 0;
        action->stop();
        if (++_current < _actions.size()) _actions.at(_current)->startWithTarget(_target);
    }
    _done = true;
    return remaining;
}

}  // namespace engine
