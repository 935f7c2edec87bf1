/*
 * Reads the target's opacity at the start, then sets a linear mix of it and the end opacity on
 * each update.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return handOut(new FadeTo(duration, opacity)); }

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

void FadeTo::begin() { _fromOpacity = _target->getOpacity(); }

void FadeTo::update(float progress) {
    const float from = _fromOpacity;
    const float value = from + (static_cast<float>(_toOpacity) - from) * progress;
    // Rounds rather than truncates: from 255 to 0 at progress 0.5, 127.5 becomes 128.
    _target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace engine
