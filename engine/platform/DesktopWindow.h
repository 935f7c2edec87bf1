#pragma once
#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopInput.h"

struct SDL_Window;

namespace engine {

class SdlRenderer;

// The SDL window of a desktop run and its renderer: resizable, showing the frame stretched onto
// whatever size it has. Turns SDL's events into input and application events. Main thread only.
class DesktopWindow {
public:
    // Null (logged) when SDL has no display or the window or renderer cannot be made.
    static std::unique_ptr<DesktopWindow> open(const std::string& title, const Size& frameSize, float zoom,
                                               const GLContextAttrs& attrs);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Handles every pending event; false once the window has been closed.
    bool pumpEvents(Application& application);
    // Sleeps until an event arrives or `milliseconds` pass (while no frames run).
    void waitForEvent(int milliseconds);
    SdlRenderer& renderer() { return *_renderer; }

private:
    DesktopWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    void updateWindowSize();
    // SDL text input runs while a text field is attached to the keyboard.
    void syncTextInput();

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    DesktopInput _input;
    bool _focused = true;
};

}  // namespace engine
