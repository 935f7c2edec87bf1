#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: frame i of each loop shows from i x delay, switching on the
// frame at which that time is reached; the last frame (or, with restoreOriginalFrame, the frame
// the sprite showed before) stays when it completes. Its length is fixed when it is created. A
// target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animate* clone() const override;

    Animation* getAnimation() const { return _animation.get(); }

protected:
    explicit Animate(Animation* animation);

    void begin() override;
    void update(float progress) override;

private:
    void show(Sprite* sprite, std::size_t slot);

    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _originalFrame;
    long _shownSlot = -1;
};

}  // namespace engine
