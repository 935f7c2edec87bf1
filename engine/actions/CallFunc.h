#pragma once
#include <functional>
#include <utility>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls `function` once. The call may stop or run actions, remove nodes or the target itself:
// the manager keeps the running actions alive until the step is over.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}

    void execute() override;

private:
    std::function<void()> _function;
};

}  // namespace engine
