#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/host/FrameLoop.h"

namespace engine {
namespace {

// The loop's callbacks and schedule; made by runFrameLoop, deleted when the loop stops.
struct AnimationFrameLoop {
    std::function<FrameResult()> frame;
    std::function<double()> interval;
    std::function<void()> done;
    double nextDueMs = 0;
};

// A display frame this close before the next frame is due still runs it, so a 60 Hz display's
// jitter costs no frames; faster displays skip display frames to keep the frame interval.
constexpr double kEarlySlack = 0.25;

void stop(AnimationFrameLoop* loop) {
    emscripten_cancel_main_loop();
    const std::function<void()> done = std::move(loop->done);
    delete loop;
    done();
}

void onAnimationFrame(void* argument) {
    auto* loop = static_cast<AnimationFrameLoop*>(argument);
    const double now = emscripten_get_now();
    const double intervalMs = loop->interval() * 1000.0;
    if (now < loop->nextDueMs - kEarlySlack * intervalMs) return;
    switch (loop->frame()) {
        case FrameResult::Stop: return stop(loop);
        case FrameResult::Idle: loop->nextDueMs = now; return;
        case FrameResult::Drawn:
            // More than a frame behind: no catching up.
            loop->nextDueMs = std::max(loop->nextDueMs + intervalMs, now);
            return;
    }
}

}  // namespace

void runFrameLoop(std::function<FrameResult()> frame, std::function<double()> interval, std::function<void()> done) {
    auto* loop = new AnimationFrameLoop{std::move(frame), std::move(interval), std::move(done)};
    // fps 0: on the browser's animation frames; returns at once, main() ends and the page's event
    // loop runs the frames.
    emscripten_set_main_loop_arg(&onAnimationFrame, loop, 0, 0);
}

}  // namespace engine
