#include "desktop/FrameSchedule.h"

namespace desktop {

void FrameSchedule::at(std::uint64_t frame, std::function<void()> work) { _work.emplace(frame, std::move(work)); }

void FrameSchedule::runDue(std::uint64_t frame) {
    while (!_work.empty() && _work.begin()->first <= frame) {
        std::function<void()> work = std::move(_work.begin()->second);
        _work.erase(_work.begin());
        work();
    }
}

}  // namespace desktop
