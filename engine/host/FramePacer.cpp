/*
 * Keeps an absolute due time that moves on by one interval a frame, so small sleep errors do not
 * add up.
 */
#include "engine/host/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double intervalSeconds) {
    setInterval(intervalSeconds);
    restart();
}

void FramePacer::setInterval(double intervalSeconds) {
    // Zero or less means 1/60 s. The due time already set stays; the new length counts from the
    // next step.
    _interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds > 0 ? intervalSeconds : 1.0 / 60));
}

void FramePacer::restart() { _next = Clock::now() + _interval; }

void FramePacer::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (now < _next) std::this_thread::sleep_until(_next);
    _next += _interval;
    if (_next < now) _next = now + _interval;  // more than a frame behind: no catching up
}

}  // namespace engine
