#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls `step(dt)` once per frame
// while the action runs and removes it once `isDone()`.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and resets its progress; called when it starts (again).
    virtual void startWithTarget(Node* target) { _target = target; }
    // Called once when the action ends or is removed; the target is forgotten.
    virtual void stop() { _target = nullptr; }
    virtual bool isDone() const = 0;
    virtual void step(float dt) = 0;

    Node* getTarget() const { return _target; }
    // The node the action was run on, kept after stop() for the manager's bookkeeping.
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;          // not retained: the manager stops actions before nodes die
    Node* _originalTarget = nullptr;  // not retained, see above
    int _tag = kInvalidTag;
};

}  // namespace engine
