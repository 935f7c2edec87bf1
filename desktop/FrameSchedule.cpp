/*
 * Keeps work in a multimap sorted by due frame, where equal frames keep their order of arrival.
 */
#include "desktop/FrameSchedule.h"

namespace desktop {

void FrameSchedule::after(int frames, std::function<void()> work) {
    _work.emplace(_now + static_cast<std::uint64_t>(frames < 0 ? 0 : frames), std::move(work));
}

void FrameSchedule::runDue(std::uint64_t frame) {
    _now = frame;
    while (!_work.empty() && _work.begin()->first <= frame) {
        // Taken out before it runs, since work() may itself add entries to the map.
        std::function<void()> work = std::move(_work.begin()->second);
        _work.erase(_work.begin());
        work();
    }
}

}  // namespace desktop
