#include "gameplay/models/HitBlink.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

float seconds(int frames) { return kFrameSeconds * static_cast<float>(frames); }

}  // namespace

void runHitBlink(engine::Node* node, int actionTag, const HitBlink& blink, std::function<void(bool on)> show) {
    node->stopActionByTag(actionTag);
    // One function shared by the blink's steps, instead of a copy in each.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(show));
    auto showStep = [shared](bool on) { return engine::CallFunc::create([shared, on] { (*shared)(on); }); };
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < blink.blinks; ++i) {
        if (i > 0) steps.push_back(showStep(true));
        steps.push_back(engine::DelayTime::create(seconds(blink.onFrames)));
        steps.push_back(showStep(false));
        steps.push_back(engine::DelayTime::create(seconds(blink.offFrames)));
    }
    // The first blink shows at once, in the frame of the hit; the actions take over from the next.
    (*shared)(true);
    engine::Action* action = engine::Sequence::create(steps);
    action->setTag(actionTag);
    node->runAction(action);
}
