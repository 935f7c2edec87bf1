#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

class Action;
class Node;

// What a node asks of the engine that runs it: timed callbacks, its actions, its event listeners and
// the design size. The scene graph declares it so that it does not reach up into the layers that
// act on nodes; the director installs the implementation when it is made. Main thread.
class NodeServices {
public:
    using Callback = std::function<void(float)>;

    virtual ~NodeServices() = default;

    virtual void scheduleUpdate(Callback callback, Node* target, bool paused) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    virtual void scheduleRepeating(Callback callback, Node* target, float interval, bool paused,
                                   const std::string& key) = 0;
    virtual void scheduleOnce(Callback callback, Node* target, float delay, bool paused, const std::string& key) = 0;
    virtual void unschedule(const std::string& key, Node* target) = 0;
    virtual bool isScheduled(const std::string& key, const Node* target) const = 0;
    virtual void unscheduleAll(Node* target) = 0;

    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeAllActions(Node* target) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsByTag(int tag, Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual std::size_t getNumberOfRunningActions(const Node* target) const = 0;

    // Callbacks and actions of the target stand still / go on.
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;
    // The target goes: its callbacks, actions and event listeners are dropped.
    virtual void forgetTarget(Node* target) = 0;

    virtual Size getWinSize() const = 0;
};

// The installed services; until a director installs its own, nodes stand alone (see the .cpp).
NodeServices& nodeServices();
void installNodeServices(NodeServices* services);

}  // namespace engine
