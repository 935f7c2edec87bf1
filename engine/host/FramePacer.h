#pragma once
#include <chrono>

namespace engine {

// Keeps a window's frames on a steady schedule (1/60 s by default). A frame that runs late moves
// the schedule on instead of making the next frames rush to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double intervalSeconds = 1.0 / 60);
    void setInterval(double intervalSeconds);
    // Sleeps until the next frame is due.
    void waitForNextFrame();
    // Starts the schedule again from now (after a pause such as the app being in the background).
    void restart();

private:
    Clock::duration _interval;
    Clock::time_point _next;
};

}  // namespace engine
