#include "engine/host/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FrameResult;

// The native loop runs every turn until one stops it, asks for the interval after each drawn
// frame and reports the end once, after the last turn and before it returns.
TEST(FrameLoop, RunsFramesUntilStoppedThenCallsDoneOnce) {
    const std::vector<FrameResult> turns{FrameResult::Drawn, FrameResult::Idle, FrameResult::Drawn, FrameResult::Stop};
    std::string trace;
    std::size_t next = 0;
    engine::runFrameLoop(
        [&] {
            trace += 'f';
            return turns.at(next++);
        },
        [&] {
            trace += 'i';
            return 0.001;
        },
        [&] { trace += 'd'; });
    EXPECT_EQ(trace, "ififfifd");
}

}  // namespace
