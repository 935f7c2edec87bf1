#pragma once
#include "engine/core/EventListenerTouchOneByOne.h"

// A one-touch-at-a-time listener whose four handlers call `owner`'s touch operations (began's
// result claims the touch). It does not swallow touches. The owner removes it before it goes away.
template <typename Owner>
engine::EventListenerTouchOneByOne* makeTouchForwarder(Owner* owner) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [owner](engine::Touch* touch, engine::Event* event) { return owner->onTouchBegan(touch, event); };
    listener->onTouchMoved = [owner](engine::Touch* touch, engine::Event* event) { owner->onTouchMoved(touch, event); };
    listener->onTouchEnded = [owner](engine::Touch* touch, engine::Event* event) { owner->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [owner](engine::Touch* touch, engine::Event* event) { owner->onTouchCancelled(touch, event); };
    return listener;
}
