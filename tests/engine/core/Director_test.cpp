/*
 * Checks the director's frame: the order of its stages, what a pause holds back, when a scene
 * replacement takes effect, how design and frame coordinates convert, and what end() and reset()
 * leave behind. The tests drive it through the harness's step(), or mainLoop() directly, and watch
 * it with callbacks that count or append to a log. Those callbacks capture locals of the test, so
 * they must not run after it returns.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/HandOut.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Counts frames it is drawn in, and records the moment.
class DrawProbe : public Node {
public:
    static DrawProbe* create(std::function<void()> onDraw) {
        // With no initialiser handOut just autoreleases the node, so it has to be added to the
        // scene before the pool next drains.
        return handOut(new (std::nothrow) DrawProbe(std::move(onDraw)));
    }
    void draw(Renderer&, const AffineTransform&) override { _onDraw(); }

private:
    explicit DrawProbe(std::function<void()> onDraw) : _onDraw(std::move(onDraw)) {}
    std::function<void()> _onDraw;
};

// Records when the pool lets it go.
class DrainProbe : public Ref {
public:
    // Keeps a reference to the log, so the log must outlive the pool's hold on this object.
    explicit DrainProbe(std::vector<std::string>& log) : _log(log) {}
    ~DrainProbe() override { _log.push_back("drain"); }

private:
    std::vector<std::string>& _log;
};

class DirectorFrameTest : public testsupport::DirectorTest {
protected:
    // Belongs to the derived fixture and is destroyed before the base's members, so tests that set
    // it pass null to setRenderer() before they end.
    NullRenderer renderer;
};

}  // namespace

TEST_F(DirectorFrameTest, FrameRunsQueueSchedulerActionsPhysicsDrawingThenDrain) {
    std::vector<std::string> order;
    runScene(createSceneWithPhysics());
    setRenderer(&renderer);

    // Two overlapping bodies: their begin-contact is the physics step's mark.
    for (int i = 0; i < 2; ++i) {
        // Both 10 x 10 boxes sit at (100, 100), and category bit 1 of each matches the contact
        // mask of the other, so the first physics step reports their contact.
        auto* node = Node::create();
        node->setPosition(100, 100);
        auto* body = PhysicsBody::createBox({10, 10});
        body->setCategoryBitmask(1);
        body->setContactTestBitmask(1);
        node->setPhysicsBody(body);
        scene()->addChild(node);
    }
    auto* contacts = EventListenerPhysicsContact::create();
    // The comma expression logs first and then returns true, the result the contact callback has
    // to give.
    contacts->onContactBegin = [&](PhysicsContact&) { return order.push_back("physics"), true; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(contacts, scene());

    auto* probe = DrawProbe::create([&] { order.push_back("draw"); });
    scene()->addChild(probe);
    // With delay 0 this fires in the next step. The object it autoreleases lives until the pool
    // drains, and its destructor then marks the end of the frame.
    probe->scheduleOnce([&](float) {
        order.push_back("scheduler");
        (new DrainProbe(order))->autorelease();
    }, 0, "once");
    probe->runAction(CallFunc::create([&] { order.push_back("action"); }));
    // Registered last but expected first: the log has to follow the stages of the frame, not the
    // order in which the callbacks were set up.
    MainThreadQueue::instance().post([&] { order.push_back("queue"); });

    const auto framesBefore = director().getTotalFrames();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "scheduler", "action", "physics", "draw", "drain"}));
    EXPECT_EQ(director().getTotalFrames(), framesBefore + 1);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    // The listener and the callbacks of the nodes capture `order`, so they are removed while it
    // still exists.
    director().getEventDispatcher()->removeAllEventListeners();
    setRenderer(nullptr);
    scene()->removeAllChildren();
}

TEST_F(DirectorFrameTest, PausedDirectorHoldsCallbacksAndActionsButDrawsAndTakesInput) {
    setRenderer(&renderer);
    int draws = 0, ticks = 0, touches = 0;
    auto* probe = DrawProbe::create([&] { ++draws; });
    scene()->addChild(probe);
    probe->schedule([&](float) { ++ticks; }, 0, "tick");
    // 60 units in one second is one unit per frame at 60 frames per second, so the ten frames
    // after resume() move the node by 10. Had the paused frames counted, it would stand at 20.
    probe->runAction(MoveBy::create(1, Vec2(60, 0)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches, true; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);

    director().pause();
    EXPECT_TRUE(director().isPaused());
    step(10);
    // Input does not pass through the held scheduler, so the touch arrives although the director
    // is paused.
    tap({1, 1});
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(probe->getPositionX(), 0);
    EXPECT_EQ(draws, 10);
    EXPECT_EQ(touches, 1);

    director().resume();
    step(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(probe->getPositionX(), 10, 1e-3);
    setRenderer(nullptr);
}

TEST_F(DirectorFrameTest, ReplaceSceneWaitsForTheNextFrame) {
    Scene* first = scene();
    auto* second = Scene::create();
    bool replacedInside = false;
    // Replacing from inside the running scene's own callback must not tear it down mid-call.
    first->scheduleOnce([&](float) {
        director().replaceScene(second);
        replacedInside = director().getRunningScene() == first && first->isRunning();
    }, 0, "swap");
    // The request is made during this step, yet `first` is still the running scene when the step
    // ends; the swap shows after the next one.
    step();
    EXPECT_TRUE(replacedInside);
    EXPECT_EQ(director().getRunningScene(), first);
    step();
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorFrameTest, StretchesTheDesignOntoTheFramePerAxis) {
    // The design is 720 x 1200, so x scales by 360 / 720 = 0.5 and y by 1800 / 1200 = 1.5. The
    // design size itself does not change with the frame.
    director().setFrameSize({360, 1800});
    EXPECT_FLOAT_EQ(director().getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(director().getScaleY(), 1.5f);
    EXPECT_EQ(director().getWinSize(), Size(720, 1200));
    EXPECT_EQ(director().getVisibleSize(), Size(720, 1200));
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
    // Frame pixels have y down from the top; design space has y up from the bottom.
    EXPECT_EQ(director().convertFrameToDesign({0, 1800}), Vec2(0, 0));
    // x is 180 / 0.5 = 360 and y is (1800 - 0) / 1.5 = 1200, the top edge of the design.
    EXPECT_EQ(director().convertFrameToDesign({180, 0}), Vec2(360, 1200));
    // The way back: x is 720 * 0.5 = 360 and y is 1800 - 600 * 1.5 = 900.
    EXPECT_EQ(director().convertDesignToFrame({720, 600}), Vec2(360, 900));
}

TEST_F(DirectorFrameTest, EndStopsTheMainLoop) {
    int ticks = 0;
    scene()->schedule([&](float) { ++ticks; }, 0, "tick");
    step(2);
    director().end();
    EXPECT_TRUE(director().isEnded());
    const auto frames = director().getTotalFrames();
    // Steps after end() neither tick the scheduler nor add to the frame count, so both stay at the
    // values of the first two steps.
    step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(director().getTotalFrames(), frames);
}

TEST_F(DirectorFrameTest, MainLoopWithoutArgumentUsesTheAnimationInterval) {
    director().setAnimationInterval(0.5f);
    float received = 0;
    scene()->schedule([&](float dt) { received = dt; }, 0, "tick");
    // Called directly because step() hands over a frame time of its own, which would hide the
    // interval set above.
    director().mainLoop();
    EXPECT_FLOAT_EQ(received, 0.5f);
    EXPECT_FLOAT_EQ(director().getDeltaTime(), 0.5f);
}

TEST_F(DirectorFrameTest, ResetTakesTheSceneOutAndDropsEverything) {
    auto* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    // Paused first so that reset() has a pause to clear.
    director().pause();
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().getTotalFrames(), 0u);
    EXPECT_EQ(director().getEventDispatcher()->getListenerCount(), 0u);
    // A frame without a running scene must still complete, and the callback scheduled before the
    // reset must not fire in it.
    step();
    EXPECT_EQ(ticks, 0);
}
