/*
 * Checks in which order a dispatcher calls its listeners and which ones it leaves out. Handlers
 * append strings to a log, the test sends touches, keys or custom events, and the log is then
 * compared, so an extra, missing or misplaced call shows up as a difference. Listeners are
 * attached either to a scene node, where drawing order decides, or to a fixed number, where
 * negative numbers run before the scene nodes and positive ones after. Later tests change
 * listeners between events and from inside handlers.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

class EventDispatcherTest : public testsupport::DirectorTest {
protected:
    // Touch handlers write here through a captured `this`, so no listener may stay registered
    // longer than the fixture lives.
    std::vector<std::string> heard;

    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // A listener that records every phase as "name:phase" and claims when `claims`.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // `name` and `claims` are captured by value because the handler runs long after this
        // function has returned.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            heard.push_back(name + ":began");
            // This result decides the rest of the touch: after true the listener also gets moved,
            // ended or cancelled, after false it hears nothing more of it.
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + ":cancelled"); };
        return listener;
    }

    // The returned pointer does not own the node. The parent keeps it alive, whereas a node that
    // is never given a parent dies when the pool is drained.
    Node* addNode(Node* parent, int z) {
        auto* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    void TearDown() override { dispatcher().removeAllEventListeners(); }  // handlers point at `heard`
};

}  // namespace

// Children with negative z are drawn before their parent and the others after it, so the drawing
// order here is back, backChild, frontChild, front. Touches are offered in exactly the reverse
// order. A child's z counts only within its parent, which is why backChild with 5 stays behind
// front with 1.
TEST_F(EventDispatcherTest, TheNodeDrawnOnTopIsAskedFirst) {
    Node* back = addNode(scene(), 0);
    Node* front = addNode(scene(), 1);
    Node* frontChild = addNode(front, -1);  // drawn before `front` itself
    Node* backChild = addNode(back, 5);     // still below everything of `front`
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("back", false, false), back);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("front", false, false), front);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("frontChild", false, false), frontChild);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("backChild", false, false), backChild);
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed-1", false, false), -1);
    // Priority 2 is added before 1, so the expected order can only come from sorting and not from
    // the order of registration.
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed2", false, false), 2);
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed1", false, false), 1);
    touchDown({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed-1:began", "front:began", "frontChild:began", "backChild:began",
                                               "back:began", "fixed1:began", "fixed2:began"}));

    // Re-ordering the scene re-orders the listeners.
    heard.clear();
    // With z 2 against 1, `back` and its child now lie over `front`. No listener is registered
    // again, so the dispatcher itself has to notice the change.
    back->setLocalZOrder(2);
    touchDown({1, 1}, 1);
    // Index 0 still belongs to fixed-1, whose negative priority is ahead of the scene whatever the
    // z order, so the scene listeners start at 1.
    EXPECT_EQ(heard[1], "backChild:began");
    EXPECT_EQ(heard[2], "back:began");
}

TEST_F(EventDispatcherTest, ClaimersGetTheRestOfTheTouchAndSwallowingHidesIt) {
    // The three nodes cover three roles from top to bottom: one declines, one claims and swallows,
    // and one would claim but is never asked.
    Node* low = addNode(scene(), 0);
    Node* mid = addNode(scene(), 1);
    Node* top = addNode(scene(), 2);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("low", true, false), low);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("mid", true, true), mid);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("top", false, false), top);
    drag({1, 1}, {5, 5}, 1);
    // `top` declined and hears nothing more; `mid` claimed and swallowed, so `low` never hears it.
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "mid:began", "mid:moved", "mid:ended"}));

    heard.clear();
    // A cancel takes the same route as an end: it reaches the claimer `mid` alone, and neither
    // `top`, which declined, nor `low`, from which the touch was hidden.
    touchDown({1, 1});
    touchCancel({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "mid:began", "mid:cancelled"}));
}

// A claim alone does not stop the offer, so `low` is still asked after `top` has claimed. Each
// phase then goes to both claimers, front one first, before the next phase begins.
TEST_F(EventDispatcherTest, NonSwallowingClaimersShareTheTouch) {
    Node* low = addNode(scene(), 0);
    Node* top = addNode(scene(), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("low", true, false), low);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("top", true, false), top);
    drag({1, 1}, {2, 2}, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "low:began", "top:moved", "low:moved", "top:ended",
                                               "low:ended"}));
}

TEST_F(EventDispatcherTest, TouchCarriesItsLocations) {
    Vec2 start, previous, location;
    // Starts at a value the test never sends, so a move handler that is not called cannot pass the
    // id check by chance.
    int id = -1;
    auto* listener = EventListenerTouchOneByOne::create();
    // The claim is needed for the test to work: without it the move handler below would never run.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        start = touch->getStartLocation();
        previous = touch->getPreviousLocation();
        location = touch->getLocation();
        id = touch->getId();
    };
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    touchDown({10, 20}, 3);
    touchMove({30, 40}, 3);
    // A second move is needed to tell the locations apart. After the first one, previous and start
    // would both be (10, 20); now start stays (10, 20) while previous has advanced to (30, 40).
    touchMove({50, 60}, 3);
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(30, 40));
    EXPECT_EQ(location, Vec2(50, 60));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 1u);
    touchUp({50, 60}, 3);
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
    // Moves of a touch that is not down are ignored.
    touchMove({1, 1}, 3);
    // The handler would have stored (1, 1), so the unchanged value shows that it was not called
    // after the touch went up.
    EXPECT_EQ(location, Vec2(50, 60));
}

TEST_F(EventDispatcherTest, DisabledRemovedAndOffSceneListenersHearNothing) {
    Node* node = addNode(scene(), 0);
    auto* disabled = touchListener("disabled", true, false);
    auto* removed = touchListener("removed", true, false);
    auto* offScene = touchListener("offScene", true, false);
    // Nothing but the pool holds this node, so it lives until the `step()` at the end of the test.
    // Until then its listener is registered but gets no touches.
    auto* detached = Node::create();  // never added to the scene
    dispatcher().addEventListenerWithSceneGraphPriority(disabled, node);
    dispatcher().addEventListenerWithSceneGraphPriority(removed, node);
    dispatcher().addEventListenerWithSceneGraphPriority(offScene, detached);
    disabled->setEnabled(false);
    dispatcher().removeEventListener(removed);
    dispatcher().removeEventListener(removed);  // harmless twice
    tap({1, 1});
    EXPECT_TRUE(heard.empty());

    // Disabling does not unregister: the listener hears touches again without being added a second
    // time. The dispatcher has a switch of its own, and both must be on for a touch to arrive.
    disabled->setEnabled(true);
    dispatcher().setEnabled(false);
    tap({1, 1});
    EXPECT_TRUE(heard.empty());
    dispatcher().setEnabled(true);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"disabled:began", "disabled:ended"}));

    // A node's listeners go when the node dies.
    EXPECT_TRUE(offScene->isRegistered());
    // Keeps the listener object itself alive when its node goes, so that `isRegistered()` can
    // still be asked afterwards. The release at the end balances it.
    offScene->retain();
    step();  // drains the pool: `detached` is destroyed
    EXPECT_FALSE(offScene->isRegistered());
    offScene->release();
}

TEST_F(EventDispatcherTest, ListenersMayChangeFromInsideHandlers) {
    Node* low = addNode(scene(), 0);
    Node* top = addNode(scene(), 1);
    // `low` lies under `top` and is therefore still waiting for its turn when the handler of `top`
    // removes it. A dispatcher that walked a fixed copy of the list without checking again would
    // call it anyway.
    auto* lowListener = touchListener("low", true, false);
    auto* topListener = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* added = nullptr;
    topListener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("top:began");
        dispatcher().removeEventListener(lowListener);                 // not called again
        // The lambda goes on using its captures after this call, so the listener and its handler
        // have to stay alive until the handler returns.
        dispatcher().removeEventListener(topListener);                 // removes itself mid-call
        added = touchListener("added", true, false);                   // hears the next touch only
        dispatcher().addEventListenerWithSceneGraphPriority(added, top);
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(lowListener, low);
    dispatcher().addEventListenerWithSceneGraphPriority(topListener, top);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began"}));
    heard.clear();
    // By now both original listeners are gone, so `added` alone answers, with a complete began and
    // ended pair.
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"added:began", "added:ended"}));
}

// Without the cancel, a listener that had claimed the first touch would see a second began and
// never learn that the first was over.
TEST_F(EventDispatcherTest, BeganOfATouchThatIsDownCancelsItFirst) {
    dispatcher().addEventListenerWithFixedPriority(touchListener("l", true, false), 1);
    touchDown({1, 1});
    touchDown({2, 2});
    EXPECT_EQ(heard, (std::vector<std::string>{"l:began", "l:cancelled", "l:began"}));
}

TEST_F(EventDispatcherTest, KeysReachEveryKeyboardListenerWithBackAndBackspaceApart) {
    std::vector<std::string> keys;
    auto keyName = [](KeyCode key) {
        return key == KeyCode::Back ? std::string("back") : key == KeyCode::Backspace ? std::string("backspace") : std::string("other");
    };
    Node* node = addNode(scene(), 0);
    auto* nodeKeys = EventListenerKeyboard::create();
    nodeKeys->onKeyPressed = [&](KeyCode key, Event*) { keys.push_back("node-down:" + keyName(key)); };
    nodeKeys->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back("node-up:" + keyName(key)); };
    auto* fixedKeys = EventListenerKeyboard::create();
    // Only the release has a handler here, which is why the expected list holds no "fixed-down"
    // entries: a missing handler is skipped and is no error.
    fixedKeys->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back("fixed-up:" + keyName(key)); };
    dispatcher().addEventListenerWithSceneGraphPriority(nodeKeys, node);
    dispatcher().addEventListenerWithFixedPriority(fixedKeys, 1);

    pressKey(KeyCode::Back);
    pressKey(KeyCode::Backspace);
    EXPECT_EQ(keys, (std::vector<std::string>{"node-down:back", "node-up:back", "fixed-up:back",
                                              "node-down:backspace", "node-up:backspace", "fixed-up:backspace"}));

    // Stopping propagation keeps the key from the listeners after.
    keys.clear();
    // The handler is replaced on a listener that is already registered, and the new one takes
    // effect at once. The node listener runs before the fixed one with priority 1, so stopping
    // here silences "fixed-up".
    nodeKeys->onKeyReleased = [&](KeyCode, Event* event) {
        keys.push_back("node-up");
        event->stopPropagation();
    };
    keyUp(KeyCode::Back);
    EXPECT_EQ(keys, (std::vector<std::string>{"node-up"}));

    // A listener without handlers is refused.
    testsupport::LogCapture refused;
    auto* empty = EventListenerKeyboard::create();
    // The refusal shows in two places, the listener staying unregistered and a line in the log, so
    // the capture has to be in place before this call.
    dispatcher().addEventListenerWithFixedPriority(empty, 1);
    EXPECT_FALSE(empty->isRegistered());
    EXPECT_TRUE(refused.contains("no handler"));
}

TEST_F(EventDispatcherTest, CustomEventsGoToTheirNameOnly) {
    std::vector<std::string> got;
    int payload = 7;
    dispatcher().addCustomEventListener("game_over", [&](EventCustom* event) {
        // User data travels as an untyped pointer, so the sender and the listener of a name must
        // agree on its type; here both use int.
        got.push_back("game_over:" + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    dispatcher().addCustomEventListener("level_up", [&](EventCustom*) { got.push_back("level_up"); });
    // Delivery happens within this call, as the log is checked right after the dispatches. That is
    // also why a pointer to a local is enough.
    dispatcher().dispatchCustomEvent("game_over", &payload);
    dispatcher().dispatchCustomEvent("nobody_listens");
    EXPECT_EQ(got, (std::vector<std::string>{"game_over:7"}));
    dispatcher().removeCustomEventListeners("game_over");
    EXPECT_FALSE(dispatcher().hasEventListener("game_over"));
    EXPECT_TRUE(dispatcher().hasEventListener("level_up"));
}

TEST_F(EventDispatcherTest, ListenersOfAnyTypeCanBeListedInPriorityOrder) {
    Node* low = addNode(scene(), 0);
    Node* top = addNode(scene(), 1);
    auto* a = EventListenerKeyboard::create();
    a->onKeyPressed = [](KeyCode, Event*) {};
    auto* b = EventListenerKeyboard::create();
    b->onKeyPressed = [](KeyCode, Event*) {};
    auto* disabled = EventListenerKeyboard::create();
    disabled->onKeyPressed = [](KeyCode, Event*) {};
    disabled->setEnabled(false);
    dispatcher().addEventListenerWithSceneGraphPriority(a, low);
    dispatcher().addEventListenerWithSceneGraphPriority(b, top);
    dispatcher().addEventListenerWithFixedPriority(disabled, 1);
    // The touch listener and the disabled keyboard listener are there to be left out, the first by
    // type and the second by its state.
    dispatcher().addEventListenerWithFixedPriority(touchListener("touch", true, false), 1);

    std::vector<EventListener*> seen;
    dispatcher().forEachListener<EventListenerKeyboard>([&](EventListenerKeyboard* l) { seen.push_back(l); });
    // `b` comes first because its node is on top, although `a` was registered earlier.
    EXPECT_EQ(seen, (std::vector<EventListener*>{b, a}));
    const auto listed = dispatcher().getListeners(EventKeyboard::kListenerId);
    // An assertion that ends the test, since the next line would index an empty list if nothing
    // were returned.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].get(), b);
}
