#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return handOut(new Animate(animation));
}

Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), _animation(animation) {}

Animate* Animate::clone() const { return create(_animation.get()); }

void Animate::begin() {
    _shownSlot = -1;
    _originalFrame.reset();
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _animation->getRestoreOriginalFrame()) _originalFrame = sprite->getSpriteFrame();
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const std::size_t frameCount = _animation->getFrames().size();
    if (!sprite || frameCount == 0) return;
    const std::size_t slots = frameCount * _animation->getLoops();
    if (progress >= 1.0f) {
        if (_originalFrame) {
            sprite->setSpriteFrame(_originalFrame.get());
            _originalFrame.reset();
        } else {
            show(sprite, slots - 1);
        }
        return;
    }
    // From the elapsed time rather than the progress, with the same tolerance as completion, so a
    // frame due at 0.1 s shows on the sixth frame even when float steps fall just short of it.
    const double delay = _animation->getDelayPerUnit();
    const double slot = delay > 0 ? std::floor((getElapsed() + kTimeEpsilon) / delay) : 0.0;
    show(sprite, std::min(static_cast<std::size_t>(std::max(0.0, slot)), slots - 1));
}

void Animate::show(Sprite* sprite, std::size_t slot) {
    if (static_cast<long>(slot) == _shownSlot) return;
    _shownSlot = static_cast<long>(slot);
    sprite->setSpriteFrame(_animation->getFrames().at(slot % _animation->getFrames().size()));
}

}  // namespace engine
