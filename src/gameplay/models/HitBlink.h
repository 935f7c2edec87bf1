#pragma once
#include <functional>

namespace engine {
class Node;
}  // namespace engine

// A blink that tells the player something was hit: `blinks` times the "on" look for `onFrames`,
// then the node's own look for `offFrames`, counted in frames of the play screen's 60 a second.
struct HitBlink {
    int blinks;
    int onFrames;
    int offFrames;

    int totalFrames() const { return blinks * (onFrames + offFrames); }
};

// Runs `blink` on `node`: `show(true)` at once and at the start of every later blink, `show(false)`
// at the end of each, so that it finishes with the node's own look. The blink is the node's action
// tagged `actionTag`; one already running under the tag is stopped first, so a second hit starts
// the blink over. The action stops with the node, so `show` may use the node freely.
void runHitBlink(engine::Node* node, int actionTag, const HitBlink& blink, std::function<void(bool on)> show);
