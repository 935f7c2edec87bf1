#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefVector.h"

namespace engine {

// Runs its actions one after the other. Time left over when one completes goes straight to the
// next, and actions that take no time run in the same step, so a sequence ends on the frame at
// which the sum of its durations is reached.
class Sequence : public FiniteTimeAction {
public:
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    Sequence* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

    std::size_t getActionCount() const { return _actions.size(); }

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

private:
    RefVector<FiniteTimeAction> _actions;
    std::size_t _current = 0;
};

}  // namespace engine
