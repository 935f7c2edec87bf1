/*
 * Checks that makeTouchForwarder() builds a listener that passes each touch phase to the handler
 * of that name on an owner object. The harness sends touches through the director, and Owner logs
 * the phase and the x coordinate of each call. What onTouchBegan returns decides whether the later
 * phases of that touch arrive.
 */
#include "engine/core/TouchForwarder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Records which of its handlers the forwarder called, and where the touch was.
struct Owner {
    // Returned by onTouchBegan: true claims the touch, false gives it up.
    bool claims = true;
    std::vector<std::string> calls;

    bool onTouchBegan(Touch* touch, Event*) {
        calls.push_back("began " + where(touch));
        return claims;
    }
    void onTouchMoved(Touch* touch, Event*) { calls.push_back("moved " + where(touch)); }
    void onTouchEnded(Touch* touch, Event*) { calls.push_back("ended " + where(touch)); }
    void onTouchCancelled(Touch* touch, Event*) { calls.push_back("cancelled " + where(touch)); }

    // The touches here differ in x and share y = 500, so x alone tells them apart, as in "began
    // 10".
    static std::string where(const Touch* touch) { return std::to_string(static_cast<int>(touch->getLocation().x)); }
};

class TouchForwarderTest : public testsupport::DirectorTest {
protected:
    Owner owner;

    void listen() {
        EventListenerTouchOneByOne* listener = makeTouchForwarder(&owner);
        ASSERT_NE(listener, nullptr);
        // The forwarder leaves swallowing off, so claiming a touch does not by itself keep it from
        // other listeners.
        EXPECT_FALSE(listener->isSwallowTouches());
        director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override { director().getEventDispatcher()->removeAllEventListeners(); }  // they point at `owner`
};

TEST_F(TouchForwarderTest, AClaimedTouchBringsEveryPhaseToItsHandler) {
    listen();
    touchDown({10, 500});
    touchMove({20, 500});
    touchUp({30, 500});
    // A touch finishes with either an end or a cancel, so a second one is needed to reach the
    // cancelled handler.
    touchDown({40, 500});
    touchCancel({50, 500});
    EXPECT_EQ(owner.calls,
              (std::vector<std::string>{"began 10", "moved 20", "ended 30", "began 40", "cancelled 50"}));
}

TEST_F(TouchForwarderTest, ATouchNotClaimedEndsAtBegan) {
    owner.claims = false;
    listen();
    // The moves and the release are still sent, but since began returned false none of them
    // reaches the owner.
    drag({10, 500}, {30, 500}, 2);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"began 10"}));
}

}  // namespace
