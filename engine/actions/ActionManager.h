#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

// Runs actions per target. Owned by the director and stepped once per frame after the scheduler's
// callbacks. Targets are not retained: a node removes its actions when it is cleaned up or dies.
// Adding or removing actions from inside a running action is safe: each update steps the actions
// present when it began (targets in the order they got their first action, actions in the order
// they were added), keeps them alive until it ends, and skips any that were removed meanwhile;
// actions added meanwhile first run on the next update. Removing an action calls its stop().
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on `target`. A paused target (by `paused` or pauseTarget)
    // keeps it waiting. An action that is already running is not added again.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Tag lookups never match Action::kInvalidTag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
