/*
 * Creates and copies a fade whose end opacity is fixed at 255.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return handOut(new FadeIn(duration)); }

FadeIn* FadeIn::clone() const { return create(_duration); }

}  // namespace engine
