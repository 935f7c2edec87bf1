/*
 * Runs a stored function as an instant action; an empty function is skipped, and clones share no
 * state through this class.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) { return handOut(new CallFunc(std::move(function))); }

CallFunc* CallFunc::clone() const { return create(_function); }

void CallFunc::execute() {
    if (_function) _function();
}

}  // namespace engine
