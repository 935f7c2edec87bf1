#include "engine/actions/ActionInstant.h"

namespace engine {

double ActionInstant::advance(double dt) {
    if (!_done) {
        // Done before acting: the call-back of a CallFunc may stop or restart this very action.
        _done = true;
        execute();
    }
    return dt;
}

}  // namespace engine
