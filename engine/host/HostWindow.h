#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/host/HostInput.h"
#include "engine/math/Geometry.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

class ControlTargets;
class Gamepads;
class SdlRenderer;

// The SDL window of a run (desktop or browser) and its renderer: resizable and able to go full
// screen (F11, Alt+Enter), showing the frame at its own aspect between bars. Turns SDL's events
// (mouse, fingers, keys, game controllers, the window's own) into input and application events.
// Main thread only.
class HostWindow {
public:
    // Null (logged) when SDL has no display or the window or renderer cannot be made.
    static std::unique_ptr<HostWindow> open(const std::string& title, const Size& frameSize, float zoom,
                                               const GLContextAttrs& attrs);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    // Handles every pending event; false once the window has been closed.
    bool pumpEvents(Application& application);
    // Before each frame, after the events: moves held back and the steering finger go out.
    void beginFrame(float seconds);
    // Not owned; see HostControls::setTargets.
    void setControlTargets(const ControlTargets* targets) { _input.controls().setTargets(targets); }
    // Sleeps until an event arrives or `milliseconds` pass (while no frames run).
    void waitForEvent(int milliseconds);
    SdlRenderer& renderer() { return *_renderer; }

private:
    HostWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    void updateWindowSize();
    void toggleFullScreen();
    // False when the window was closed.
    bool handleWindowEvent(const SDL_WindowEvent& window, Application& application);
    void handleInput(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);
    // SDL text input runs while a text field is attached to the keyboard.
    void syncTextInput();

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    HostInput _input;
    std::unique_ptr<Gamepads> _gamepads;
    bool _focused = true;
};

}  // namespace engine
