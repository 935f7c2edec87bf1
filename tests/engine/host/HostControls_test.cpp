/*
 * Checks how held keys, gamepad buttons and sticks become touches and key events. control() and
 * stick() record what is held and beginFrame() turns the resulting direction into a step of the
 * steering touch, so the steering tests set inputs, run a few frames and read the TouchLog.
 * FakeTargets plays the game's part and says where the buttons and the grip are. The later tests
 * cover the mapping from SDL keys and buttons to controls, the stick's dead zone, and HostInput's
 * choice between a control and a text field.
 */
#include "engine/host/HostControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/IMEDelegate.h"
#include "engine/core/IMEDispatcher.h"
#include "engine/host/ControlBindings.h"
#include "engine/host/ControlTargets.h"
#include "engine/host/Gamepads.h"
#include "engine/host/HostInput.h"
#include "engine/host/HostTouchIds.h"
#include "tests/engine/host/TouchLog.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::HostControl;
using engine::Vec2;
using Source = engine::HostControls::Source;

constexpr float kFrame = 1.0f / 60;
constexpr float kStep = engine::SteeringFinger::kSpeed * kFrame;  // 10 design units

struct FakeTargets : engine::ControlTargets {
    // Only grip has a position at the start; main and pause are empty until a test sets them. The
    // methods read the fields at each call, so a test can move or remove a target in mid-drag.
    std::optional<Vec2> main, pause, grip = Vec2(360, 600);
    std::optional<Vec2> mainButton() const override { return main; }
    std::optional<Vec2> pauseButton() const override { return pause; }
    std::optional<Vec2> steeringGrip() const override { return grip; }
};

class HostControlsTest : public testsupport::DirectorTest {
protected:
    HostControlsTest() { controls.setTargets(&targets); }

    // The steering finger's moves, each as the step from the point before.
    std::vector<Vec2> steps() const {
        std::vector<Vec2> all;
        for (std::size_t i = 1; i < log.touches.size(); ++i) {
            if (log.touches[i].phase == "moved") all.push_back(log.touches[i].at - log.touches[i - 1].at);
        }
        return all;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) controls.beginFrame(kFrame);
    }

    testsupport::TouchLog log;
    FakeTargets targets;
    engine::HostControls controls;
    // A source tells one held input from another; what it does comes from the HostControl passed
    // with it, which is why aKey can also stand for MainButton, Pause and Back.
    const Source leftArrow{Source::kKeyboard, 80}, aKey{Source::kKeyboard, 4}, upArrow{Source::kKeyboard, 82};
};

TEST_F(HostControlsTest, AHeldDirectionDragsTheSteeringFingerAtASteadySpeedUntilReleased) {
    controls.control(leftArrow, HostControl::SteerLeft, true);
    // Five frames give five moves of 10 units, from (350, 600) to (310, 600). The three frames
    // after the release add nothing beyond the one "ended".
    frames(5);
    controls.control(leftArrow, HostControl::SteerLeft, false);
    frames(3);
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "moved", "moved", "moved", "moved", "moved", "ended"}));
    for (int id : log.ids()) EXPECT_EQ(id, engine::hostTouchIds::kSteering);
    EXPECT_EQ(log.touches[0].at, Vec2(360, 600));  // down at the grip
    for (const Vec2& step : steps()) EXPECT_TRUE(step.fuzzyEquals({-kStep, 0}, 1e-3f)) << step.x << ", " << step.y;
}

TEST_F(HostControlsTest, ADiagonalIsNoFasterAndOppositeDirectionsCancel) {
    controls.control(leftArrow, HostControl::SteerLeft, true);
    controls.control(upArrow, HostControl::SteerUp, true);
    frames(3);
    // With left and up held, a step is about (-7.07, 7.07): length 10, not the 14.1 that two full
    // steps would add up to.
    for (const Vec2& step : steps()) {
        EXPECT_NEAR(step.length(), kStep, 1e-3f);
        EXPECT_NEAR(step.x, -step.y, 1e-3f);
    }
    controls.control({Source::kKeyboard, 7}, HostControl::SteerRight, true);
    controls.control({Source::kKeyboard, 81}, HostControl::SteerDown, true);
    // All four directions are held now and sum to zero, which lifts the finger, so the count of
    // moves stays at 3.
    frames(2);
    EXPECT_EQ(log.phases().back(), "ended");
    EXPECT_EQ(steps().size(), 3u);
}

TEST_F(HostControlsTest, TwoKeysForOneDirectionHoldItUntilBothAreReleased) {
    controls.control(leftArrow, HostControl::SteerLeft, true);
    controls.control(aKey, HostControl::SteerLeft, true);
    controls.control(leftArrow, HostControl::SteerLeft, false);
    frames(2);
    EXPECT_EQ(steps().size(), 2u);
    EXPECT_TRUE(steps()[0].fuzzyEquals({-kStep, 0}, 1e-3f));  // counted once, not twice as fast
    controls.control(aKey, HostControl::SteerLeft, false);
    frames(1);
    EXPECT_EQ(log.phases().back(), "ended");
}

TEST_F(HostControlsTest, WithoutAGripNothingIsSteeredAndLosingItLifts) {
    targets.grip.reset();
    controls.control(leftArrow, HostControl::SteerLeft, true);
    frames(3);
    EXPECT_TRUE(log.touches.empty());
    targets.grip = Vec2(360, 600);
    // The key was held all along, so the drag starts as soon as a grip appears, without a new
    // press. The first of these frames both puts the finger down and moves it.
    frames(2);
    targets.grip.reset();  // e.g. a pause panel opened
    frames(2);
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

TEST_F(HostControlsTest, BeforeLeavingTheScreenTheFingerGoesDownAtTheGripAgain) {
    controls.control(leftArrow, HostControl::SteerLeft, true);
    frames(60);  // 600 units left from x 360: more than the room there is
    int regrips = 0;
    for (const testsupport::TouchRecord& touch : log.touches) {
        EXPECT_GE(touch.at.x, engine::SteeringFinger::kMargin);
        // A bool adds as 0 or 1, so this counts how often the finger went down: the first grip and
        // one more.
        regrips += touch.phase == "began";
    }
    EXPECT_EQ(regrips, 2);
    for (const Vec2& step : steps()) EXPECT_TRUE(step.fuzzyEquals({-kStep, 0}, 1e-3f));
    // Every frame still moved it once: the drag a game sees does not stall.
    const std::vector<std::string> phases = log.phases();
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "moved"), 60);
}

TEST_F(HostControlsTest, SticksSteerByTheirTiltAndAnUnpluggedGamepadLetsGo) {
    controls.stick(7, Vec2(0.5f, 0));
    frames(1);
    ASSERT_EQ(steps().size(), 1u);
    EXPECT_TRUE(steps()[0].fuzzyEquals({kStep / 2, 0}, 1e-3f));
    // Tilt 0.5 and the button's 1 would give 1.5 to the right; the sum is cut to length 1, hence a
    // step of 10 rather than 15.
    controls.control({7, 0}, HostControl::SteerRight, true);  // its d-pad too: no faster than full
    frames(1);
    EXPECT_NEAR(steps()[1].length(), kStep, 1e-3f);
    // Drops both the stick and the button of gamepad 7; either one left behind would keep the
    // finger down.
    controls.forgetGamepad(7);
    frames(1);
    EXPECT_EQ(log.phases().back(), "ended");
}

TEST_F(HostControlsTest, ButtonControlsPressTheNamedButtonWhileHeldAndBackIsTheBackKey) {
    targets.main = Vec2(100, 200);
    targets.pause = Vec2(650, 1130);
    // No frame runs in this test: control() itself delivers the press and the lift, while steering
    // moves wait for beginFrame().
    controls.control(aKey, HostControl::MainButton, true);
    controls.control(aKey, HostControl::MainButton, false);
    controls.control(aKey, HostControl::Pause, true);
    controls.control(aKey, HostControl::Pause, false);
    targets.main.reset();
    controls.control(aKey, HostControl::MainButton, true);  // no button there: nothing
    controls.control(aKey, HostControl::MainButton, false);
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "ended", "began", "ended"}));
    for (int id : log.ids()) EXPECT_EQ(id, engine::hostTouchIds::kButtonPress);
    EXPECT_EQ(log.touches[1].at, Vec2(100, 200));
    EXPECT_EQ(log.touches[3].at, Vec2(650, 1130));
    controls.control(aKey, HostControl::Back, true);
    controls.control(aKey, HostControl::Back, false);
    EXPECT_EQ(log.keysDown, (std::vector<engine::KeyCode>{engine::KeyCode::Back}));
    EXPECT_EQ(log.keysUp, (std::vector<engine::KeyCode>{engine::KeyCode::Back}));
}

TEST_F(HostControlsTest, ReleasingAllLiftsTheFingersAndForgetsHeldKeys) {
    targets.main = Vec2(100, 200);
    controls.control(leftArrow, HostControl::SteerLeft, true);
    controls.stick(3, Vec2(0, 1));
    frames(1);
    controls.control(aKey, HostControl::MainButton, true);
    controls.releaseAll();
    // The arrow and the stick were never let go, so a new "began" in these frames would show that
    // a held input had survived releaseAll().
    frames(2);
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "moved", "began", "ended", "ended"}));
}

// --- the keyboard and the gamepad's buttons ---

SDL_Keysym keyOf(SDL_Scancode code, Uint16 modifiers = KMOD_NONE) {
    // Value-initialised, so the key's sym stays zero and the mapping under test can go only by
    // scancode and modifiers.
    SDL_Keysym key{};
    key.scancode = code;
    key.mod = modifiers;
    return key;
}

TEST(ControlBindings, KeysAndButtonsOfTheHostsControls) {
    // Shift leaves a letter's control alone, Ctrl takes it away, and Alt turns Return from the
    // main button into full screen.
    const struct {
        SDL_Keysym key;
        std::optional<HostControl> control;
    } keys[] = {
        {keyOf(SDL_SCANCODE_LEFT), HostControl::SteerLeft},   {keyOf(SDL_SCANCODE_A), HostControl::SteerLeft},
        {keyOf(SDL_SCANCODE_RIGHT), HostControl::SteerRight}, {keyOf(SDL_SCANCODE_D), HostControl::SteerRight},
        {keyOf(SDL_SCANCODE_UP), HostControl::SteerUp},       {keyOf(SDL_SCANCODE_W), HostControl::SteerUp},
        {keyOf(SDL_SCANCODE_DOWN), HostControl::SteerDown},   {keyOf(SDL_SCANCODE_S, KMOD_LSHIFT), HostControl::SteerDown},
        {keyOf(SDL_SCANCODE_P), HostControl::Pause},          {keyOf(SDL_SCANCODE_SPACE), HostControl::Pause},
        {keyOf(SDL_SCANCODE_RETURN), HostControl::MainButton}, {keyOf(SDL_SCANCODE_KP_ENTER), HostControl::MainButton},
        {keyOf(SDL_SCANCODE_ESCAPE), HostControl::Back},      {keyOf(SDL_SCANCODE_F11), HostControl::FullScreen},
        {keyOf(SDL_SCANCODE_RETURN, KMOD_LALT), HostControl::FullScreen},
        {keyOf(SDL_SCANCODE_A, KMOD_LCTRL), std::nullopt},    {keyOf(SDL_SCANCODE_Q), std::nullopt},
        {keyOf(SDL_SCANCODE_BACKSPACE), std::nullopt},
    };
    for (const auto& [key, control] : keys) {
        EXPECT_EQ(engine::hostControlOfKey(key), control) << SDL_GetScancodeName(key.scancode) << " mod " << key.mod;
    }
    EXPECT_EQ(engine::hostControlOfButton(SDL_CONTROLLER_BUTTON_A), HostControl::MainButton);
    EXPECT_EQ(engine::hostControlOfButton(SDL_CONTROLLER_BUTTON_B), HostControl::Back);
    EXPECT_EQ(engine::hostControlOfButton(SDL_CONTROLLER_BUTTON_START), HostControl::Pause);
    EXPECT_EQ(engine::hostControlOfButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), HostControl::SteerDown);
    EXPECT_EQ(engine::hostControlOfButton(SDL_CONTROLLER_BUTTON_X), std::nullopt);
}

TEST(StickSteering, RestsInsideTheDeadZoneAndReachesFullLengthAtTheRim) {
    EXPECT_EQ(engine::stickSteering(0.2f, -0.1f), Vec2());
    EXPECT_TRUE(engine::stickSteering(1, 0).fuzzyEquals({1, 0}, 1e-5f));
    EXPECT_TRUE(engine::stickSteering(0, -1).fuzzyEquals({0, 1}, 1e-5f));  // SDL's y points down
    // Agrees with a dead zone of 0.25 whose remainder is stretched to 0..1: (0.625 - 0.25) / 0.75
    // = 0.5. The resting case above has length about 0.22 and so falls below it.
    EXPECT_TRUE(engine::stickSteering(-0.625f, 0).fuzzyEquals({-0.5f, 0}, 1e-5f));
    EXPECT_NEAR(engine::stickSteering(1, 1).length(), 1, 1e-5f);  // a corner is no faster
}

class HostInputKeysTest : public HostControlsTest {
protected:
    // The input has controls of its own, apart from the fixture's member, so they need the targets
    // as well.
    HostInputKeysTest() { input.controls().setTargets(&targets); }
    engine::HostInput input;
};

TEST_F(HostInputKeysTest, AKeyTakenAsAControlAtItsPressIsTakenAtItsReleaseToo) {
    EXPECT_TRUE(input.controlKey(SDL_SCANCODE_LEFT, HostControl::SteerLeft, true));
    struct Field : engine::IMEDelegate {
        void insertText(const char*, std::size_t) override {}
        void deleteBackward() override {}
    } field;
    field.attachWithIME();
    // While the field has the keyboard its keys are its own, but the held arrow still lets go.
    EXPECT_FALSE(input.controlKey(SDL_SCANCODE_SPACE, HostControl::Pause, true));
    EXPECT_FALSE(input.controlKey(SDL_SCANCODE_RETURN, HostControl::MainButton, true));
    EXPECT_TRUE(input.controlKey(SDL_SCANCODE_ESCAPE, HostControl::Back, true));
    // A release comes without a control; it is taken because the press of the same scancode was.
    // That uses the press up, so the second release of the left arrow below is refused.
    EXPECT_TRUE(input.controlKey(SDL_SCANCODE_ESCAPE, std::nullopt, false));
    EXPECT_TRUE(input.controlKey(SDL_SCANCODE_LEFT, std::nullopt, false));
    EXPECT_FALSE(input.controlKey(SDL_SCANCODE_LEFT, std::nullopt, false));
    EXPECT_FALSE(input.controlKey(SDL_SCANCODE_Q, std::nullopt, true));
    EXPECT_EQ(input.controls().steeringDirection(), Vec2());
    // Escape was the back key, which closes the keyboard as a phone's does.
    EXPECT_EQ(engine::IMEDispatcher::getInstance().getAttachedDelegate(), nullptr);
}

}  // namespace
