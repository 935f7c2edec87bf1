/*
 * Creates and copies a fade whose end opacity is fixed at 0.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return handOut(new FadeOut(duration)); }

FadeOut* FadeOut::clone() const { return create(_duration); }

}  // namespace engine
