#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs `action` again and again until it is stopped. Leftover time carries into the next run, so
// [delay d, call-back] calls back exactly once every d seconds. A body that takes no time runs
// once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    RepeatForever* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

protected:
    explicit RepeatForever(FiniteTimeAction* action) : _inner(action) {}

private:
    RefPtr<FiniteTimeAction> _inner;
};

}  // namespace engine
