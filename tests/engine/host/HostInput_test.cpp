/*
 * Checks how HostInput turns mouse, finger, wheel, key and text input from the window into engine
 * events. Window points run from the top left with y down; they become design points, 720 x 1200
 * from the bottom left, through the rectangle in which the 720 x 1000 frame is shown. Presses and
 * lifts go out at once, while moves wait for beginFrame() or for the lift. The fixture's listeners
 * or a TouchLog collect what the director's dispatcher delivers.
 */
#include "engine/host/HostInput.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerMouse.h"
#include "engine/core/IMEDelegate.h"
#include "engine/core/EventMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/host/HostTouchIds.h"
#include "tests/engine/host/TouchLog.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

class HostInputTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        // A 720 x 1000 frame shown in a 360 x 500 window.
        director().setFrameSize({720, 1000});
        // Window to design is therefore x * 2 and 1200 - y * 2.4, as the design height is 1200 and
        // not the frame's 1000. The expected points rest on this unless a test sets another
        // window.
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
    // Returns a bool because onTouchBegan needs one; the other callbacks drop it.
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
    // No frame has run since the move, so the lift sends that move first, at its own point, and
    // then ends the touch at the lift's point.
    input.leftButtonUp({360, 0});
    input.leftButtonUp({360, 0});  // a second release is ignored
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended"}));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[0].fuzzyEquals({360, 600}, 1e-3f));  // the middle of the window
    EXPECT_TRUE(points[1].fuzzyEquals({0, 0}, 1e-3f));      // bottom left
    EXPECT_TRUE(points[2].fuzzyEquals({720, 1200}, 1e-3f)); // top right
}

TEST_F(HostInputTest, LosingFocusCancelsEveryTouchInProgress) {
    input.leftButtonDown({100, 100});
    input.fingerDown(1, 77, {0.5f, 0.5f});
    EXPECT_EQ(input.touchesDown(), 2u);
    input.cancelAll();
    // The second call finds nothing in progress and must send nothing, so the count stays at two
    // cancels.
    input.cancelAll();
    EXPECT_EQ(input.touchesDown(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "began", "cancelled", "cancelled"}));
    // The finger's lift that arrives later is no touch.
    input.fingerUp(1, 77, {0.5f, 0.5f});
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(HostInputTest, KeysGoToKeyboardListeners) {
    input.key(engine::KeyCode::Back, true);
    input.key(engine::KeyCode::Backspace, true);
    // KeyCode::None reaches no listener: it is absent from the pressed keys below.
    input.key(engine::KeyCode::None, true);
    EXPECT_EQ(pressed, (std::vector<engine::KeyCode>{engine::KeyCode::Back, engine::KeyCode::Backspace}));
}

}  // namespace

TEST_F(HostInputTest, TheWheelReachesMouseListenersWithThePointerInDesignSpace) {
    std::vector<std::pair<Vec2, Vec2>> wheels;
    auto* mouse = engine::EventListenerMouse::create();
    mouse->onMouseScroll = [&wheels](engine::EventMouse* e) { wheels.emplace_back(e->getLocation(), e->getScroll()); };
    dispatcher().addEventListenerWithFixedPriority(mouse, 1);
    // The scroll amount passes through unscaled; only the pointer is converted, from (180, 250) to
    // (360, 600).
    input.mouseWheel({180, 250}, {0, -2});
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_TRUE(wheels[0].first.fuzzyEquals({360, 600}, 1e-3f));
    EXPECT_EQ(wheels[0].second, Vec2(0, -2));
    EXPECT_TRUE(events.empty());  // no touch
}

TEST_F(HostInputTest, TheWheelOverABarScrollsNothing) {
    int wheels = 0;
    auto* mouse = engine::EventListenerMouse::create();
    mouse->onMouseScroll = [&wheels](engine::EventMouse*) { ++wheels; };
    dispatcher().addEventListenerWithFixedPriority(mouse, 1);
    input.setWindowSize({800, 500});
    // In an 800 x 500 window the frame covers x 220 to 580, so x 100 is over a bar and x 400 over
    // the frame.
    input.mouseWheel({100, 250}, {0, 1});
    input.mouseWheel({400, 250}, {0, 1});
    EXPECT_EQ(wheels, 1);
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
    // One character in two UTF-8 bytes, which must arrive whole in a single insertText() call.
    input.textInput("\xC3\xA9");
    input.key(engine::KeyCode::Backspace, true);
    // A repeat deletes again like a press, while the release that follows adds nothing, hence two
    // deletions in the list.
    input.keyRepeated(engine::KeyCode::Backspace);
    input.key(engine::KeyCode::Backspace, false);
    input.key(engine::KeyCode::Enter, true);
    EXPECT_EQ(field.typed, (std::vector<std::string>{"\xC3\xA9", "<del>", "<del>", "\n"}));
    // While the field is attached they are its keys alone; other keys still reach the listeners
    // (but the back key, which closes the keyboard).
    input.key(engine::KeyCode::Menu, true);
    EXPECT_EQ(pressed, (std::vector<engine::KeyCode>{engine::KeyCode::Backspace, engine::KeyCode::Menu}));
}

namespace {

using testsupport::TouchLog;

// A 720 x 1000 frame in windows of other shapes: it is shown as large as fits, centred, between bars.
struct LetterboxCase {
    // Becomes the end of the test's name through the generator passed to the instantiation, so it
    // must be unique and hold only letters, digits or underscores.
    const char* name;
    engine::Size window;
    Vec2 windowPoint;
    std::optional<Vec2> design;  // empty: in a bar, no touch
};

class LetterboxTest : public testsupport::DirectorTest, public testing::WithParamInterface<LetterboxCase> {};

// WideQuarter, for one: (310 - 220) / 360 * 720 = 180 across and 1200 - 125 / 500 * 1200 = 900 up.
// In the tall window the scale is the smaller of 300 / 720 and 700 / 1000, so the frame ends at y
// 558.33 and a press at 600 is in the bar.
TEST_P(LetterboxTest, APressLandsWhereTheFrameIsShownAndNotInTheBars) {
    director().setFrameSize({720, 1000});
    TouchLog log;
    engine::HostInput input;
    input.setWindowSize(GetParam().window);
    input.leftButtonDown(GetParam().windowPoint);
    // In a bar the press must reach no listener, and there is no point to compare, hence the early
    // return.
    if (!GetParam().design) {
        EXPECT_TRUE(log.touches.empty());
        return;
    }
    ASSERT_EQ(log.touches.size(), 1u);
    EXPECT_TRUE(log.touches[0].at.fuzzyEquals(*GetParam().design, 0.01f)) << log.touches[0].at.x << ", " << log.touches[0].at.y;
}

// 800 x 500: the frame is 360 x 500 from x 220 to 580. 300 x 700: it is 300 x 416.67 from y 141.67.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    testing::Values(LetterboxCase{"WideMiddle", {800, 500}, {400, 250}, Vec2(360, 600)},
                    LetterboxCase{"WideBottomLeft", {800, 500}, {220, 500}, Vec2(0, 0)},
                    LetterboxCase{"WideTopRight", {800, 500}, {580, 0}, Vec2(720, 1200)},
                    LetterboxCase{"WideQuarter", {800, 500}, {310, 125}, Vec2(180, 900)},
                    LetterboxCase{"WideLeftBar", {800, 500}, {100, 250}, std::nullopt},
                    LetterboxCase{"WideRightBar", {800, 500}, {700, 250}, std::nullopt},
                    LetterboxCase{"TallMiddle", {300, 700}, {150, 350}, Vec2(360, 600)},
                    LetterboxCase{"TallTopLeft", {300, 700}, {0, 141.6667f}, Vec2(0, 1200)},
                    LetterboxCase{"TallTopBar", {300, 700}, {150, 100}, std::nullopt},
                    LetterboxCase{"TallBottomBar", {300, 700}, {150, 600}, std::nullopt}),
    [](const testing::TestParamInfo<LetterboxCase>& info) { return std::string(info.param.name); });

TEST_F(HostInputTest, ADragIntoABarStaysAtTheFramesEdge) {
    input.setWindowSize({800, 500});
    input.leftButtonDown({400, 250});
    // The touch began inside the frame, so leaving it does not end it. The point is held to the
    // nearest edge: x 50 becomes 220, which is 0 in design space.
    input.mouseMoved({50, 250});
    input.beginFrame(1.0f / 60);
    // x 790 is held to 580, or 720 in design space; y 10 is within the frame and counts as it is,
    // 1200 - 24 = 1176.
    input.leftButtonUp({790, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended"}));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[1].fuzzyEquals({0, 600}, 0.01f));
    EXPECT_TRUE(points[2].fuzzyEquals({720, 1200 - 10 * 2.4f}, 0.01f));
}

TEST_F(HostInputTest, MovesAreDeliveredOncePerFrameAtTheLatestPoint) {
    input.leftButtonDown({100, 100});
    input.mouseMoved({110, 100});
    input.mouseMoved({120, 100});
    input.mouseMoved({130, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"began"}));
    // Sends one move, at window x 130, or 260 in design space; no listener sees 110 or 120.
    input.beginFrame(1.0f / 60);
    input.beginFrame(1.0f / 60);  // nothing new
    input.mouseMoved({140, 100});
    input.leftButtonUp({140, 100});  // the move before the lift still counts
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(points[1].fuzzyEquals({260, 960}, 0.01f));
    EXPECT_TRUE(points[2].fuzzyEquals({280, 960}, 0.01f));
}

TEST_F(HostInputTest, EachFingerIsATouchOfItsOwnBesideTheMouse) {
    TouchLog log;
    // kBigId does not fit a 32-bit int, and a touch's id is an int, so the finger has to be mapped
    // to an id rather than cast.
    constexpr std::int64_t kScreen = 5, kBigId = 0x7fff'ffff'0000'0001;
    input.leftButtonDown({180, 250});
    // Finger points are fractions of the window: (0.25, 0.5) of 360 x 500 is (90, 250), which is
    // (180, 600) in design space.
    input.fingerDown(kScreen, kBigId, {0.25f, 0.5f});
    input.fingerDown(kScreen, 3, {0.75f, 0.5f});
    input.fingerMoved(kScreen, kBigId, {0.25f, 0.25f});
    input.beginFrame(1.0f / 60);
    input.fingerUp(kScreen, kBigId, {0.25f, 0.25f});
    input.fingerDown(kScreen, 9, {0.5f, 0.9f});  // takes the freed id
    ASSERT_EQ(log.touches.size(), 6u);
    const int mouse = log.touches[0].id, first = log.touches[1].id, second = log.touches[2].id;
    EXPECT_EQ(mouse, engine::hostTouchIds::kMouse);
    EXPECT_NE(first, second);
    for (int id : {first, second}) EXPECT_TRUE(engine::hostTouchIds::isHostTouchId(id) && id != mouse) << id;
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "began", "began", "moved", "ended", "began"}));
    EXPECT_EQ(log.ids(), (std::vector<int>{mouse, first, second, first, first, first}));
    EXPECT_TRUE(log.touches[1].at.fuzzyEquals({180, 600}, 0.01f));
    EXPECT_TRUE(log.touches[3].at.fuzzyEquals({180, 900}, 0.01f));
    EXPECT_EQ(input.touchesDown(), 3u);  // the mouse, the second and the third finger
}

TEST_F(HostInputTest, FingersBeyondTheLimitOrInABarAreNoTouches) {
    TouchLog log;
    input.setWindowSize({800, 500});
    // 0.05 of 800 is x 40, left of the frame's edge at 220. The finger takes up no id either,
    // since kFingerCount others are still accepted after it.
    input.fingerDown(1, 100, {0.05f, 0.5f});  // in the left bar
    // Fingers 0 to kFingerCount + 1 go down, two more than can be touches, so the last two get
    // none.
    for (int finger = 0; finger < engine::hostTouchIds::kFingerCount + 2; ++finger) input.fingerDown(1, finger, {0.5f, 0.5f});
    EXPECT_EQ(log.touches.size(), static_cast<std::size_t>(engine::hostTouchIds::kFingerCount));
    input.fingerUp(1, engine::hostTouchIds::kFingerCount + 1, {0.5f, 0.5f});  // never a touch
    // Finger 0 does hold a touch, so its lift is the one record added.
    input.fingerUp(1, 0, {0.5f, 0.5f});
    EXPECT_EQ(log.phases().back(), "ended");
    EXPECT_EQ(log.touches.size(), static_cast<std::size_t>(engine::hostTouchIds::kFingerCount) + 1);
}

}  // namespace
