#pragma once
// Shared fixture of the action tests: a node in the running scene of a headless director, and
// frame counting at 60 frames per second.
#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

namespace actiontest {

class ActionTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        node = engine::Node::create();
        scene()->addChild(node);
    }

    // Steps frames until `done` holds; returns the number of frames run, or -1 after `limit`.
    int framesUntil(const std::function<bool()>& done, int limit = 10000, float dt = kFrameDt) {
        for (int frame = 1; frame <= limit; ++frame) {
            step(1, dt);
            if (done()) return frame;
        }
        return -1;
    }

    // Frames until `node` has no running action left.
    int framesUntilIdle(float dt = kFrameDt) {
        return framesUntil([this] { return node->getNumberOfRunningActions() == 0; }, 10000, dt);
    }

    engine::Node* node = nullptr;  // kept alive by the scene
};

}  // namespace actiontest
