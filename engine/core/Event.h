#pragma once
#include <string>

namespace engine {

class Node;

// Something the event dispatcher delivers to its listeners. Events live on the stack of whoever
// dispatches them; listeners must not keep pointers to them.
class Event {
public:
    virtual ~Event() = default;

    Event(const Event& other)
        : _ownedId(other._ownedId),
          _listenerId(other.ownsId() ? &_ownedId : other._listenerId),
          _stopped(other._stopped),
          _currentTarget(other._currentTarget) {}
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        _ownedId = other._ownedId;
        _listenerId = other.ownsId() ? &_ownedId : other._listenerId;
        _stopped = other._stopped;
        _currentTarget = other._currentTarget;
        return *this;
    }

    // Listeners registered under this id receive the event (see EventListener::getListenerId).
    const std::string& getListenerId() const { return *_listenerId; }

    // Listeners after the current one do not receive this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

protected:
    // An id of the event's own (custom events are named by their sender).
    explicit Event(std::string listenerId) : _ownedId(std::move(listenerId)), _listenerId(&_ownedId) {}
    // An id that outlives every event of its kind, such as the kind's constant: making such an
    // event copies no string.
    explicit Event(const std::string* constantListenerId) : _listenerId(constantListenerId) {}

private:
    bool ownsId() const { return _listenerId == &_ownedId; }

    std::string _ownedId;
    const std::string* _listenerId;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
