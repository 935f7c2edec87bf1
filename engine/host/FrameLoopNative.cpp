/*
 * Runs the frame loop on the calling thread, sleeping between drawn frames.
 */
#include "engine/host/FrameLoop.h"

#include "engine/host/FramePacer.h"

namespace engine {

void runFrameLoop(std::function<FrameResult()> frame, std::function<double()> interval, std::function<void()> done) {
    FramePacer pacer(interval());
    for (;;) {
        const FrameResult result = frame();
        if (result == FrameResult::Stop) break;
        if (result == FrameResult::Idle) {
            // An idle turn skips the pacer's sleep, so the frame callback has to do its own
            // waiting, as HostApp::windowedFrame does.
            pacer.restart();
            continue;
        }
        pacer.setInterval(interval());
        pacer.waitForNextFrame();
    }
    done();
}

}  // namespace engine
