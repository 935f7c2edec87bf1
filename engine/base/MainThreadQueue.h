#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Functions posted from any thread run on the main thread at the start of the next frame, in the
// order they were posted. This is the only way work from workers or Java threads reaches the game.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs everything posted so far; tasks posted while running wait for the next call.
    void runPending();
    std::size_t pendingCount() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

}  // namespace engine
