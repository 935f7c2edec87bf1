/*
 * Checks that events of game controllers become touches, keys and a steering direction. A virtual
 * SDL joystick produces the events, pump() hands them to Gamepads, and Gamepads drives
 * HostControls, which aims its touches at the points given by Targets. TouchLog records what
 * reaches the game. The remaining tests cover the mapping texts that tell SDL about further pads.
 */
#include "engine/host/Gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/host/ControlTargets.h"
#include "engine/host/HostControls.h"
#include "engine/host/HostTouchIds.h"
#include "tests/engine/host/TouchLog.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

// Fixed points far from each other, so the position of a logged touch tells which control was
// meant.
struct Targets : engine::ControlTargets {
    std::optional<Vec2> mainButton() const override { return Vec2(360, 300); }
    std::optional<Vec2> pauseButton() const override { return Vec2(650, 1130); }
    std::optional<Vec2> steeringGrip() const override { return Vec2(360, 600); }
};

// A controller plugged in while the game runs, through SDL's virtual joystick driver: its events
// come the way a real pad's do.
class GamepadsTest : public testsupport::DirectorTest {
protected:
    GamepadsTest() { controls.setTargets(&targets); }
    ~GamepadsTest() override {
        // The handle is closed before its device is detached. The checks skip whatever was not set
        // up or was already let go by the unplugging test.
        if (pad) SDL_JoystickClose(pad);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }

    void plugIn() {
        // Taking the axis and button counts from the controller enums lets their enumerators serve
        // directly as indices of the virtual joystick.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(device);  // the handle that moves the virtual sticks and buttons
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        // Delivers the event of the new device, without which Gamepads would not know of the pad.
        pump();
    }
    // Polling also makes SDL update its joysticks, which turns a virtual state set just before
    // into events. A change has no effect on the controls until this has run.
    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) gamepads.handle(event, controls);
    }
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(pad, which, down ? 1 : 0);
        pump();
    }

    testsupport::TouchLog log;
    // Declared before `controls`, which is given its address, and therefore destroyed after it.
    Targets targets;
    engine::HostControls controls;
    engine::Gamepads gamepads{""};
    int device = -1;
    SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadsTest, APluggedInPadPressesPausesSteersAndGoesBack) {
    plugIn();
    ASSERT_EQ(gamepads.size(), 1u);
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_A, false);
    button(SDL_CONTROLLER_BUTTON_START, true);
    button(SDL_CONTROLLER_BUTTON_START, false);
    ASSERT_EQ(log.phases(), (std::vector<std::string>{"began", "ended", "began", "ended"}));
    // The log alternates began and ended, so entries 0 and 2 are the starts of the two presses.
    EXPECT_EQ(log.touches[0].at, Vec2(360, 300));
    EXPECT_EQ(log.touches[2].at, Vec2(650, 1130));
    button(SDL_CONTROLLER_BUTTON_B, true);
    button(SDL_CONTROLLER_BUTTON_B, false);
    // B arrives as the Back key and not as a touch.
    EXPECT_EQ(log.keysDown, (std::vector<engine::KeyCode>{engine::KeyCode::Back}));

    log.clear();
    // 32767 is the top of SDL's axis range, the stick pushed fully to the right.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump();
    controls.beginFrame(1.0f / 60);
    EXPECT_EQ(controls.steeringDirection(), Vec2(1, 0));
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // Stick and d-pad add up: right from the one and up from the other give (1, 1), which is not
    // scaled to length 1.
    EXPECT_EQ(controls.steeringDirection(), Vec2(1, 1));
    EXPECT_EQ(log.phases(), (std::vector<std::string>{"began", "moved"}));
}

TEST_F(GamepadsTest, UnpluggingAPadLetsGoOfWhatItHeld) {
    plugIn();
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    // SDL counts a stick's y downwards, so the positive end means down and comes out as -1 in the
    // direction.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    pump();
    EXPECT_EQ(controls.steeringDirection(), Vec2(-1, -1));
    SDL_JoystickClose(pad);
    // Cleared, as `device` is below, so that the destructor does not close or detach a second
    // time.
    pad = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    device = -1;
    // The removal reaches Gamepads only as an event. Both the d-pad button and the stick were
    // still held, so the direction returns to zero only if both are dropped.
    pump();
    EXPECT_EQ(gamepads.size(), 0u);
    EXPECT_EQ(controls.steeringDirection(), Vec2());
}

TEST_F(GamepadsTest, AMappingFileInTheDataDirectoryTeachesSDLANewPad) {
    const char* guid = "03000000aaaa0000bbbb000000000000";
    // The platform field limits the mapping to Linux, since SDL passes over entries for other
    // platforms.
    const std::string line = std::string(guid) + ",Test Pad,a:b0,b:b1,start:b7,leftx:a0,lefty:a1,platform:Linux,\n";
    const std::string path = writableDir().path().string() + "/gamecontrollerdb.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Gamepads reads it.
    std::ofstream(path) << line;
    engine::Gamepads withFile(path);
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Test Pad"), std::string::npos);
    // SDL allocates the returned text and leaves it to the caller to free.
    SDL_free(mapping);
}

TEST(GamepadMappings, TextsAreBoundedAndOnlyMappingsAreTaken) {
    // This test has no fixture to start SDL, so it starts the controller subsystem itself and
    // stops it at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    const std::string one = "03000000cccc0000dddd000000000000,Another Pad,a:b0,b:b1,platform:Linux,\n";
    // The result is the number of mappings added: 1 here, and 0 for the text below that holds
    // none.
    EXPECT_EQ(engine::addGamepadMappings({reinterpret_cast<const std::uint8_t*>(one.data()), one.size()}), 1);
    const std::string junk = "# comment\nnot a mapping at all\n";
    EXPECT_EQ(engine::addGamepadMappings({reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}), 0);
    // One byte over the limit. The -1 sets a refused text apart from one that was read but held no
    // mapping.
    const std::string huge(engine::Gamepads::kMaxMappingBytes + 1, '#');
    EXPECT_EQ(engine::addGamepadMappings({reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()}), -1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
