#pragma once
#include <string>

namespace engine {

class Node;

// Something the event dispatcher delivers to its listeners. Events live on the stack of whoever
// dispatches them; listeners must not keep pointers to them.
class Event {
public:
    virtual ~Event() = default;

    // Listeners registered under this id receive the event (see EventListener::getListenerId).
    const std::string& getListenerId() const { return _listenerId; }

    // Listeners after the current one do not receive this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

protected:
    explicit Event(std::string listenerId) : _listenerId(std::move(listenerId)) {}

private:
    std::string _listenerId;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
