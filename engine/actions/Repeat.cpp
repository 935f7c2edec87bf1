/*
 * Restarts one inner action on the same target until it has completed the given number of times,
 * then passes on the unused time. The inner action is running only while _completed is below
 * _times, which start, stop and advance all rely on.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // The constructor reads the action's duration, so null has to be caught here.
    if (!action) return nullptr;
    return handOut(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : FiniteTimeAction(action->getDuration() * static_cast<float>(times)), _inner(action), _times(times) {}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (!_done && _completed < _times) _inner->stop();
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
    if (_done) return dt;
    const auto run = getRunCount();
    double remaining = dt;
    while (_completed < _times) {
        remaining = _inner->advance(remaining);
        // The inner step may stop or restart this action; the loop must then leave the new state
        // alone.
        if (!isStillRunning(run) || !_inner->isDone()) return 0;
        _inner->stop();
        if (++_completed < _times) _inner->startWithTarget(_target);
    }
    // With zero times the loop is skipped, and the whole dt is handed back.
    _done = true;
    return remaining;
}

}  // namespace engine
