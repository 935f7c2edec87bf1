#pragma once
#include <cstdint>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls `step(dt)` once per frame
// while the action runs and removes it once `isDone()`.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and resets its progress; called when it starts (again).
    // Overrides call this first.
    virtual void startWithTarget(Node* target) {
        _target = target;
        ++_runCount;
    }
    // Called once when the action ends or is removed; the target is forgotten. Never touches the
    // target: removal also happens while the target is being destroyed.
    virtual void stop() { _target = nullptr; }
    virtual bool isDone() const = 0;
    virtual void step(float dt) = 0;
    // A fresh, not yet started copy (autoreleased), so one description can drive many nodes.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return _target; }
    // The node the action was run on, kept after stop() for the manager's bookkeeping.
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Changes with every start. A composite compares it around a child's step to notice that a
    // call-back inside that step stopped or restarted the composite itself.
    std::uint32_t getRunCount() const { return _runCount; }
    bool isStillRunning(std::uint32_t runCount) const { return _target != nullptr && _runCount == runCount; }

protected:
    Action() = default;

    Node* _target = nullptr;          // not retained: the manager stops actions before nodes die
    Node* _originalTarget = nullptr;  // not retained, see above
    int _tag = kInvalidTag;
    std::uint32_t _runCount = 0;
};

}  // namespace engine
