/*
 * Creates and copies an action that lets time pass without touching its target.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return handOut(new DelayTime(duration)); }

DelayTime* DelayTime::clone() const { return create(_duration); }

}  // namespace engine
