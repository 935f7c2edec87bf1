/*
 * Turns frame steps into progress for `update` and hands unused time back to the caller.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _begun = false;
}

double ActionInterval::advance(double dt) {
    if (_done) return dt;
    if (!_begun) {
        _begun = true;
        begin();
    }
    _elapsed += dt;
    if (_elapsed + kTimeEpsilon >= _duration) {
        _done = true;
        update(1.0f);
        // A duration of 1 reached at 1.25 returns 0.25; finishing early within the tolerance would
        // give a negative rest, hence the clamp.
        return std::max(0.0, _elapsed - _duration);
    }
    update(static_cast<float>(_elapsed / _duration));
    return 0;
}

}  // namespace engine
