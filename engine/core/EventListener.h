#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class EventDispatcher;
class Node;

// Base of every listener. A listener is registered with the dispatcher either with scene-graph
// priority (tied to a node: the node drawn on top is asked first; skipped while the node is not
// running or is paused) or with a fixed priority. The dispatcher retains registered listeners.
// Subclasses of any kind may be registered; they receive the events whose listener id matches.
class EventListener : public Ref {
public:
    const std::string& getListenerId() const { return _listenerId; }

    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool isRegistered() const { return _registered; }
    // The node for scene-graph priority, or null for a fixed-priority listener.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

    // Whether the listener has the handlers it needs to be registered.
    virtual bool checkAvailable() const { return true; }

    // Called by EventDispatcher::dispatchEvent for a matching event. Touch listeners are driven by
    // the dispatcher's own touch routing instead.
    virtual void onEvent(Event& event) { (void)event; }

protected:
    explicit EventListener(std::string listenerId) : _listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    std::string _listenerId;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;  // not retained: a node removes its listeners when it dies
    int _fixedPriority = 0;
    std::uint64_t _registrationOrder = 0;
};

}  // namespace engine
