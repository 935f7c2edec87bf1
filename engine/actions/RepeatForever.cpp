/*
 * Drives one inner action through endless runs, feeding the time one run leaves over into the
 * next. With a 1 s body, a first step of 2.5 s completes two runs and leaves the third at 0.5 s.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    return handOut(new RepeatForever(action));
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const auto run = getRunCount();
    double remaining = _inner->advance(dt);
    while (isStillRunning(run) && _inner->isDone()) {
        _inner->stop();
        _inner->startWithTarget(_target);
        // A body without length uses up no time, so looping on would never end; its next run waits
        // for the next step.
        if (_inner->getDuration() <= FiniteTimeAction::kTimeEpsilon) return;
        remaining = _inner->advance(remaining);
    }
}

}  // namespace engine
