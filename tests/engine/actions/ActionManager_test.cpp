// The action manager: tags, pausing with the target, and call-backs that change the running
// actions or destroy nodes while the manager steps (run under ASan).
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using actiontest::ActionTest;

// The value does not fit a 32-bit int, so the cast wraps it to -1061138430. The tag tests
// therefore also cover a negative tag, which must match like an ordinary one.
constexpr int kZoomTag = static_cast<int>(0xC0C05002u);  // a tag above INT_MAX, as buttons use

// Sets the tag on the action itself and returns the same pointer, so that an action can be
// created, tagged and run in one expression. It takes no reference of its own.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

TEST_F(ActionTest, StopByTagRemovesTheFirstMatchAndStopAllByTagEveryMatch) {
    node->runAction(tagged(DelayTime::create(5), kZoomTag));
    node->runAction(tagged(DelayTime::create(5), 7));
    node->runAction(tagged(DelayTime::create(5), 7));
    node->runAction(DelayTime::create(5));
    EXPECT_NE(node->getActionByTag(kZoomTag), nullptr);

    // Four actions run here, two of them with tag 7. Only the first of those two goes, which
    // leaves three.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopActionByTag(kZoomTag);
    EXPECT_EQ(node->getActionByTag(kZoomTag), nullptr);
    // A second action with tag 7 joins the one still running, so stopAllActionsByTag has two
    // matches to remove. Stopping at the first would leave the lookup below non-null.
    node->runAction(tagged(DelayTime::create(5), 7));
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the untagged one
}

TEST_F(ActionTest, TheInvalidTagMatchesNothing) {
    node->runAction(DelayTime::create(5));
    EXPECT_EQ(node->getActionByTag(Action::kInvalidTag), nullptr);
    // The delay was never given a tag. Neither stop call may take the invalid tag as a match for
    // it, or stopping "no tag" would end untagged actions.
    node->stopActionByTag(Action::kInvalidTag);
    node->stopAllActionsByTag(Action::kInvalidTag);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppingAnActionStopsItWhereItIs) {
    node->setPosition(0, 0);
    // The RefPtr keeps the action alive after the manager drops it, so its target can still be
    // read at the end.
    RefPtr<Action> move = node->runAction(MoveBy::create(1, {60, 0}));
    step(30);
    // 30 of the 60 frames have run, which puts x at 30. Stopping neither finishes the move nor
    // takes it back, so the next 30 frames change nothing.
    node->stopAction(move.get());
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(ActionTest, APausedTargetHoldsItsActionsAndResumesWhereItStopped) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, {60, 0}));
    step(15);
    node->pause();
    step(100);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    // Actions started while paused wait too.
    node->runAction(ScaleTo::create(0.5f, 2));
    step(10);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    node->resume();
    // The move had used 15 of its 60 frames before the pause, so 45 remain. The scale needs only
    // 30 and ends earlier, which means the move alone decides this count.
    EXPECT_EQ(framesUntilIdle(), 45);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_FLOAT_EQ(node->getScale(), 2);
}

TEST_F(ActionTest, ANodeOutsideTheSceneKeepsItsActionsWaitingUntilItEnters) {
    // No parent holds this node yet, and the autorelease pool is drained during the frames below,
    // so the RefPtr has to own it.
    RefPtr<Node> loose = Node::create();
    loose->runAction(MoveBy::create(0.5f, {30, 0}));
    // This is twice the 30 frames the move lasts. If waiting time counted, the node would jump to
    // its end on entering the scene instead of needing 30 more frames.
    step(60);
    EXPECT_EQ(loose->getPositionX(), 0);
    scene()->addChild(loose.get());
    step(30);
    EXPECT_EQ(loose->getPositionX(), 30);
}

TEST_F(ActionTest, StartValuesAreReadAtTheFirstStep) {
    // A bullet starts its flight inside create(); its owner places it before the first frame.
    node->setPosition(0, 0);
    // Had the start been read here, the flight would be based on (0, 0). Read at the first step,
    // it is (360, 280), so the end is (360, 280 + 1500).
    node->runAction(MoveBy::create(1, {0, 1500}));
    node->setPosition(360, 280);
    step(60);
    EXPECT_EQ(node->getPosition(), Vec2(360, 1780));
}

TEST_F(ActionTest, AMoveKeepsWhatOthersMovedTheNodeByMeanwhile) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, {60, 0}));
    step(30);
    // Changes y halfway through a move along x. The move must add its progress to the current
    // position; rewriting the position from its stored start would put y back to 0.
    node->setPosition(node->getPositionX(), 500);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_FLOAT_EQ(node->getPositionY(), 500);
}

TEST_F(ActionTest, AClonedSequenceRunsIndependentlyOnEveryNode) {
    // One path drives every fly of a wave through copies.
    RefPtr<Sequence> path = Sequence::create(MoveTo::create(0.5f, {100, 100}), MoveTo::create(0.5f, {200, 0}));
    Node* other = Node::create();
    scene()->addChild(other);
    other->setPosition(50, 50);
    node->runAction(path->clone());
    // The first copy gets a head start of 20 frames. After 40 more it has finished its 60-frame
    // path, while the second copy is 10 frames into its last 30-frame move and needs 20 more.
    // State shared between the copies would break this gap.
    step(20);
    other->runAction(path->clone());
    step(40);
    EXPECT_EQ(node->getPosition(), Vec2(200, 0));
    EXPECT_NE(other->getPosition(), Vec2(200, 0));
    step(20);
    EXPECT_EQ(other->getPosition(), Vec2(200, 0));
    EXPECT_EQ(path->getTarget(), nullptr);  // the original never ran
}

TEST_F(ActionTest, RunningTheSameActionTwiceIsRefused) {
    Action* delay = node->runAction(DelayTime::create(1));
    // The second start is dropped with a log message. The action is neither added twice nor
    // restarted.
    node->runAction(delay);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(log.contains("already running"));
}

TEST_F(ActionTest, ACallBackMayRemoveItsOwnTargetFromTheScene) {
    // The game-over label stops its actions and removes itself; the node dies in the call-back.
    int after = 0;
    // The call-back captures this local copy by value. Using the member would capture the fixture
    // and read the null stored in it below.
    Node* label = node;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([label] {
                                         label->stopAllActions();
                                         label->removeFromParent();
                                     }),
                                     CallFunc::create([&] { ++after; })));
    // A second action on the same target makes the call-back remove more than the sequence that is
    // being stepped.
    node->runAction(MoveBy::create(1, {10, 0}));
    // The node is destroyed during the steps below, so the fixture must not keep a pointer to it.
    node = nullptr;
    step(30);
    // The second call-back takes no time and would follow in the same step. Stopping the sequence
    // from inside its first call-back has to end it there.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ACallBackMayDestroyAnotherNodeWhoseActionsAreStillToBeStepped) {
    Node* victim = Node::create();
    scene()->addChild(victim);
    int victimSteps = 0;
    // The delay ends on frame 3. This action is started before the victim's and is stepped first,
    // so the victim is gone when its turn comes.
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([victim] { victim->removeFromParent(); })));
    victim->runAction(RepeatForever::create(CallFunc::create([&] { ++victimSteps; })));
    step(2);
    EXPECT_EQ(victimSteps, 2);
    step(5);
    EXPECT_EQ(victimSteps, 2);  // removed in frame 3 before its turn
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsAddedByACallBackStartOnTheNextFrame) {
    std::vector<int> calls;
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                         calls.push_back(frame);
                                         // The nested call-back reads frame by reference when it
                                         // runs, and the minus sign tells its entry apart. The
                                         // delay ends on frame 3, and the new action waits until
                                         // frame 4, giving 3 and -4. Stepping it in the same pass
                                         // would give -3.
                                         node->runAction(CallFunc::create([&] { calls.push_back(-frame); }));
                                     })));
    for (frame = 1; frame <= 5; ++frame) step();
    EXPECT_EQ(calls, (std::vector<int>{3, -4}));
}

TEST_F(ActionTest, ACallBackMayRestartTheRepeatThatRunsIt) {
    // Re-running inside its own call-back (stop, then run the same action again) starts it afresh.
    int calls = 0;
    RefPtr<Action> forever = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
        ++calls;
        // The stop has to come first, because starting an action that is still running is refused.
        // Each restart begins a new 0.1 s delay of 6 frames, so 60 frames give 10 calls.
        node->stopAction(forever.get());
        node->runAction(forever.get());
    })));
    node->runAction(forever.get());
    step(60);
    EXPECT_EQ(calls, 10);
    node->stopAllActions();
    forever.reset();
}

TEST_F(ActionTest, RemoveAllActionsStopsEveryTarget) {
    Node* other = Node::create();
    scene()->addChild(other);
    RefPtr<Action> first = node->runAction(DelayTime::create(1));
    other->runAction(DelayTime::create(1));
    ActionManager* manager = Director::getInstance()->getActionManager();
    EXPECT_EQ(manager->getNumberOfRunningActions(), 2u);
    manager->removeAllActions();
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
    // The RefPtr keeps this action readable after the manager lets go of it, which shows that
    // removal also clears the target.
    EXPECT_EQ(first->getTarget(), nullptr);
}

}  // namespace
