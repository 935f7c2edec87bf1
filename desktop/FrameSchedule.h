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
    void at(std::uint64_t frame, std::function<void()> work);
    // Runs, in frame order and then in the order they were given, everything due up to `frame`,
    // including work that the work itself schedules for `frame` or earlier.
    void runDue(std::uint64_t frame);
    bool empty() const { return _work.empty(); }

private:
    std::multimap<std::uint64_t, std::function<void()>> _work;
};

}  // namespace desktop
