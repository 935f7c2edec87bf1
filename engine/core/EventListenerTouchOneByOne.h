#pragma once
#include <functional>
#include <vector>

#include "engine/core/EventListener.h"

namespace engine {

class Touch;

// One touch at a time. `onTouchBegan` returning true claims the touch: its moved, ended and
// cancelled phases then go to this listener. A swallowing listener that claims a touch hides it
// from the listeners below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    // Needs `onTouchBegan`; the others are optional.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    BeganHandler onTouchBegan;
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne();

    bool _swallowTouches = false;
    std::vector<int> _claimedTouches;
};

}  // namespace engine
