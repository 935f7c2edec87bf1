#pragma once
// Waiting in tests for what another thread (or a later frame) brings about.
//
//   ASSERT_TRUE(testsupport::eventually([&] { return loaded; }));                  // a worker's result
//   ASSERT_TRUE(testsupport::eventually([&] { return shown(); }, [&] { step(); }));  // a frame per try
//   ASSERT_TRUE(testsupport::eventually([&] { return answered; }, testsupport::runMainThreadQueue));
//
// The limit is only there so that a lost callback fails the test instead of hanging it; it is far
// beyond what any of these waits takes, even on a loaded machine.
#include <chrono>
#include <thread>

#include "engine/base/MainThreadQueue.h"

namespace testsupport {

inline constexpr std::chrono::seconds kEventuallyLimit{60};

// Polls `done` until it holds, running `betweenTries` and sleeping a millisecond after each poll
// that fails. False when it still fails after kEventuallyLimit.
template <typename Done, typename BetweenTries>
bool eventually(Done done, BetweenTries betweenTries) {
    const auto giveUp = std::chrono::steady_clock::now() + kEventuallyLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        betweenTries();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <typename Done>
bool eventually(Done done) {
    return eventually(done, [] {});
}

// What the director does first in each frame: runs the work other threads handed to the main thread.
inline void runMainThreadQueue() { engine::MainThreadQueue::instance().runPending(); }

}  // namespace testsupport
