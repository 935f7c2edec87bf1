// The game in a real window on a private X server, played with xdotool's keyboard and mouse as a
// player would: Enter starts a run, the arrows fly the plane, a resized window still takes a click
// on the pause button, P resumes, F11 and Alt+Enter switch full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/AppManager.h"
#include "desktop/GameApp.h"
#include "engine/core/Director.h"
#include "engine/host/HostApp.h"
#include "engine/math/Letterbox.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/models/MainPlaneModel.h"
#include "framework/BaseLayer.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/window/WindowScript.h"
#include "tests/window/XWindow.h"

namespace {

using engine::Vec2;

std::string xdotool(const std::string& arguments) { return "xdotool " + arguments + " >/dev/null 2>&1"; }

AppManager& game() { return *AppManager::getInstance(); }
const PlayScreen* play() { return AppManager::hasInstance() ? dynamic_cast<const PlayScreen*>(game().getCurrentScreen()) : nullptr; }
bool playing() { return play() && play()->getState() == PlayScreen::kStatePlaying && !engine::Director::getInstance()->isPaused(); }
bool pausePanelOpen() {
    return AppManager::hasInstance() && !game().getDialogs().empty() && dynamic_cast<const PauseDialog*>(game().getDialogs().back());
}
const MainPlaneModel* plane() {
    if (!play() || !play()->getLayer()) return nullptr;
    for (const engine::Node* child : play()->getLayer()->getChildren()) {
        if (const auto* found = dynamic_cast<const MainPlaneModel*>(child)) return found;
    }
    return nullptr;
}

// The host's SDL window (there is one).
SDL_Window* hostWindow() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}
bool fullScreen() {
    SDL_Window* window = hostWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

class GameWindowTest : public testsupport::DirectorTest {
protected:
    ~GameWindowTest() override { director().reset(); }

    testsupport::VirtualDisplay display;
    desktop::GameApp app;
    windowtest::XWindow window{"Gnatwing"};
    windowtest::WindowScript script;

    void key(const std::string& keys) { testsupport::runCommand(xdotool("key --delay 60 " + keys)); }
    // The window point of a design point, the frame shown as large as fits in the window.
    std::optional<Vec2> windowPointOf(const Vec2& design) const {
        const std::optional<windowtest::Geometry> size = window.geometry();
        if (!size) return std::nullopt;
        const engine::Size frame = director().getFrameSize();
        const engine::Rect shown = engine::letterboxRect(frame, engine::Size(size->width, size->height));
        return shown.origin + director().convertDesignToFrame(design) * (shown.size.width / frame.width);
    }
};

TEST_F(GameWindowTest, KeysAndClicksPlayTheGameInAResizedWindow) {
    ASSERT_TRUE(display.isRunning()) << "Xvfb did not start";
    float planeBefore = 0, planeAfter = 0;
    bool wasFull = false;
    script.then("the menu takes touches", [&] {
        const auto* menu = AppManager::hasInstance() ? dynamic_cast<const MenuScreen*>(game().getCurrentScreen()) : nullptr;
        return window.isFound() && menu && menu->isEnableControl();
    }, [&] {
        testsupport::runCommand(xdotool("windowfocus --sync " + std::to_string(window.id())));
        key("Return");
    }, 600);
    script.then("Enter started a run", [] { return playing() && plane(); }, [&] {
        planeBefore = plane()->getPositionY();
        testsupport::runCommand(xdotool("keydown Up"));
    }, 300);
    script.after(20, "the up arrow is held", [&] {
        testsupport::runCommand(xdotool("keyup Up"));
    });
    script.after(10, "the up arrow is let go", [&] {
        planeAfter = plane() ? plane()->getPositionY() : planeBefore;
        testsupport::runCommand(xdotool("windowsize " + std::to_string(window.id()) + " 800 500"));
    });
    auto settled = std::make_shared<int>(0);
    script.then("the window is 800 x 500", [&, settled] {
        const std::optional<windowtest::Geometry> now = window.geometry();
        *settled = now && now->width == 800 && now->height == 500 ? *settled + 1 : 0;
        return *settled > 10;
    }, [&] {
        // Where the player sees the pause button: the top right of the frame, not of the window.
        const std::optional<Vec2> at = windowPointOf({650, 1130});
        ASSERT_TRUE(at);
        testsupport::runCommand(xdotool("mousemove --window " + std::to_string(window.id()) + " " +
                                        std::to_string(std::lround(at->x)) + " " + std::to_string(std::lround(at->y)) +
                                        " click 1"));
    });
    script.then("the click paused the run", pausePanelOpen, [&] { key("p"); }, 120);
    script.then("P resumed it", [] { return playing() && !pausePanelOpen(); }, [&] { key("F11"); }, 120);
    script.then("F11 went full screen", fullScreen, [&] {
        wasFull = true;
        key("alt+Return");
    }, 120);
    script.then("Alt+Enter came back", [] { return !fullScreen(); }, [] {}, 120);

    engine::HostApp host(app.application(), {.headless = false, .frameSize = std::nullopt, .maxFrames = 4000, .fixedStep = true});
    host.addFrameObserver(&script);
    host.setControlTargets(app.controlTargets());
    int exitCode = -1;
    host.run([&exitCode](int code) { exitCode = code; });
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(script.finished());
    // About 20 frames of the steering finger's 10 units, and the plane moves by 1.5 times a drag.
    EXPECT_NEAR(planeAfter - planeBefore, 20 * 10 * 1.5f, 4 * 10 * 1.5f);
    EXPECT_TRUE(wasFull);
}

}  // namespace
