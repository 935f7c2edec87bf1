/*
 * Builds frame animations and works out their playing time.
 */
#include "engine/actions/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    animation->autorelease();
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped, so they take up no time in the duration.
    if (frame) _frames.pushBack(frame);
}

float Animation::getDuration() const {
    // Four frames at 0.1 s with two loops last 0.8 s.
    return static_cast<float>(_frames.size()) * _delayPerUnit * static_cast<float>(_loops);
}

}  // namespace engine
