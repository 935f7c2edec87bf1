#include "engine/host/HostInput.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerMouse.h"
#include "engine/core/IMEDelegate.h"
#include "engine/core/EventMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

class HostInputTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        // A 720 x 1000 frame shown in a 360 x 500 window.
        director().setFrameSize({720, 1000});
        input.setWindowSize({360, 500});
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return record("began", t); };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { record("cancelled", t); };
        dispatcher().addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) { pressed.push_back(code); };
        dispatcher().addEventListenerWithFixedPriority(keys, 1);
    }

    engine::EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }
    bool record(const std::string& phase, engine::Touch* touch) {
        events.push_back(phase);
        points.push_back(touch->getLocation());
        return true;
    }

    engine::HostInput input;
    std::vector<std::string> events;
    std::vector<Vec2> points;
    std::vector<engine::KeyCode> pressed;
};

TEST_F(HostInputTest, LeftButtonIsTheTouchInDesignSpace) {
    input.mouseMoved({10, 10});  // not pressed: no touch
    input.leftButtonDown({180, 250});
    input.mouseMoved({0, 500});
    input.leftButtonUp({360, 0});
    input.leftButtonUp({360, 0});  // a second release is ignored
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended"}));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[0].fuzzyEquals({360, 600}, 1e-3f));  // the middle of the window
    EXPECT_TRUE(points[1].fuzzyEquals({0, 0}, 1e-3f));      // bottom left
    EXPECT_TRUE(points[2].fuzzyEquals({720, 1200}, 1e-3f)); // top right
}

TEST_F(HostInputTest, LosingFocusCancelsATouchInProgress) {
    input.leftButtonDown({100, 100});
    EXPECT_TRUE(input.isTouching());
    input.cancelTouch();
    input.cancelTouch();
    EXPECT_FALSE(input.isTouching());
    EXPECT_EQ(events, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(HostInputTest, KeysGoToKeyboardListeners) {
    input.key(engine::KeyCode::Back, true);
    input.key(engine::KeyCode::Backspace, true);
    input.key(engine::KeyCode::None, true);
    EXPECT_EQ(pressed, (std::vector<engine::KeyCode>{engine::KeyCode::Back, engine::KeyCode::Backspace}));
}

}  // namespace

TEST_F(HostInputTest, TheWheelReachesMouseListenersWithThePointerInDesignSpace) {
    std::vector<std::pair<Vec2, Vec2>> wheels;
    auto* mouse = engine::EventListenerMouse::create();
    mouse->onMouseScroll = [&wheels](engine::EventMouse* e) { wheels.emplace_back(e->getLocation(), e->getScroll()); };
    dispatcher().addEventListenerWithFixedPriority(mouse, 1);
    input.mouseWheel({180, 250}, {0, -2});
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_TRUE(wheels[0].first.fuzzyEquals({360, 600}, 1e-3f));
    EXPECT_EQ(wheels[0].second, Vec2(0, -2));
    EXPECT_TRUE(events.empty());  // no touch
}

TEST_F(HostInputTest, TextBackspaceAndEnterReachTheAttachedTextField) {
    struct Recorder : engine::IMEDelegate {
        void insertText(const char* text, std::size_t length) override { typed.emplace_back(text, length); }
        void deleteBackward() override { typed.emplace_back("<del>"); }
        std::vector<std::string> typed;
    } field;
    input.textInput("x");  // nothing attached: nobody hears it
    input.key(engine::KeyCode::Backspace, true);  // a plain key then
    field.attachWithIME();
    input.textInput("\xC3\xA9");
    input.key(engine::KeyCode::Backspace, true);
    input.keyRepeated(engine::KeyCode::Backspace);
    input.key(engine::KeyCode::Backspace, false);
    input.key(engine::KeyCode::Enter, true);
    EXPECT_EQ(field.typed, (std::vector<std::string>{"\xC3\xA9", "<del>", "<del>", "\n"}));
    // While the field is attached they are its keys alone; other keys still reach the listeners
    // (but the back key, which closes the keyboard).
    input.key(engine::KeyCode::Menu, true);
    EXPECT_EQ(pressed, (std::vector<engine::KeyCode>{engine::KeyCode::Backspace, engine::KeyCode::Menu}));
}
