/*
 * Checks nodes while no director services are installed: pausing, stopping and looking up find
 * nothing to do, whereas scheduling ends a debug build.
 */
#include "engine/scene/NodeServices.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Takes the director's services away for one test and puts them back; the nodes made go with the pool.
class WithoutDirector : public ::testing::Test {
protected:
    WithoutDirector() { installNodeServices(nullptr); }
    ~WithoutDirector() override {
        // Drains first, so the test's nodes are destroyed while the services are still absent.
        AutoreleasePool::instance().drain();
        installNodeServices(&_director);
    }

private:
    // Initialised before the constructor's body runs, so it refers to the services that were
    // installed before they are taken away.
    NodeServices& _director = nodeServices();
};

TEST_F(WithoutDirector, ANodeHasNothingToPauseDropOrFind) {
    RefPtr<Node> node = Node::create();
    node->onEnter();
    node->pause();
    node->resume();
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->onExit();
}

#ifndef NDEBUG
TEST_F(WithoutDirector, AskingToScheduleStopsADebugBuild) {
    RefPtr<Node> node = Node::create();
    // Each death check runs its statement in a child process, so the second one still gets its
    // turn.
    EXPECT_DEATH(node->scheduleUpdate(), "no director");
    EXPECT_DEATH(node->scheduleOnce([](float) {}, 1, "once"), "no director");
}
#endif

}  // namespace
