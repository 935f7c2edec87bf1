#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/host/HostInput.h"
#include "engine/math/Geometry.h"

struct SDL_Window;

namespace engine {

class SdlRenderer;

// The SDL window of a run (desktop or browser) and its renderer: resizable, showing the frame
// stretched onto whatever size it has. Turns SDL's events into input and application events. Main thread only.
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
    // Sleeps until an event arrives or `milliseconds` pass (while no frames run).
    void waitForEvent(int milliseconds);
    SdlRenderer& renderer() { return *_renderer; }

private:
    HostWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    void updateWindowSize();
    // SDL text input runs while a text field is attached to the keyboard.
    void syncTextInput();

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    HostInput _input;
    bool _focused = true;
};

}  // namespace engine
