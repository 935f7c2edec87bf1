#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace desktop {

// Work that is due at a frame number: the desktop platform answers its calls this way, so that a
// seed or a replay gives each answer at the same frame whatever the wall clock does.
class FrameSchedule {
public:
    // `frames` after the current frame.
    void after(int frames, std::function<void()> work);
    // Makes `frame` the current one and runs, in frame order and then in the order they were
    // given, everything due up to it, including work that the work itself schedules that early.
    void runDue(std::uint64_t frame);
    std::uint64_t now() const { return _now; }

private:
    std::multimap<std::uint64_t, std::function<void()>> _work;
    std::uint64_t _now = 0;
};

}  // namespace desktop
