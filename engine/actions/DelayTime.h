#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits `duration` seconds; in a sequence it spaces the actions around it.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;

protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}

    void update(float) override {}
};

}  // namespace engine
