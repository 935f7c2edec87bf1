#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefVector.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest of them.
class Spawn : public FiniteTimeAction {
public:
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    Spawn* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

    std::size_t getActionCount() const { return _actions.size(); }

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

private:
    RefVector<FiniteTimeAction> _actions;
};

}  // namespace engine
