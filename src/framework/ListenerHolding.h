#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

// A holder's listener: registered with `node`'s scene-graph priority and kept by the holder until
// it lets go, so the holder can take it off the dispatcher again.
template <typename Listener>
void holdListener(engine::RefPtr<Listener>& slot, Listener* listener, engine::Node* node) {
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    slot = listener;
}

// Takes the held listener off the dispatcher and lets it go; nothing when none is held.
template <typename Listener>
void dropListener(engine::RefPtr<Listener>& slot) {
    if (!slot) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(slot.get());
    slot.reset();
}
