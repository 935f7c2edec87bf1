/*
 * Builds frame animations through their own setters, so create drops null frames and turns zero
 * loops into one.
 */
#include "engine/actions/Animation.h"

#include <new>

#include "engine/base/HandOut.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return handOut(new (std::nothrow) Animation(), [&](Animation& animation) {
        for (SpriteFrame* frame : frames) animation.addSpriteFrame(frame);
        animation.setDelayPerUnit(delayPerUnit);
        animation.setLoops(loops);
    });
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) _frames.pushBack(frame);
}

float Animation::getDuration() const {
    // Three frames of 0.5 s looped twice last 3 s; with no frames it is 0.
    return static_cast<float>(_frames.size()) * _delayPerUnit * static_cast<float>(_loops);
}

}  // namespace engine
