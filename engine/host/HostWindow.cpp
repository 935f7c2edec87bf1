/*
 * Opens SDL's video, the window and its renderer, and then turns the event queue into calls on
 * HostInput and Application. In each pass pumpEvents offers an event to the gamepads first and
 * hands what they leave to handleInput, which sorts it into mouse, finger, key and text.
 * beginFrame follows the events, so that the moves collected in the pass go out in the same frame.
 * The window's size is copied into HostInput at each change, since pointer positions are mapped by
 * it.
 */
#include "engine/host/HostWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/core/IMEDispatcher.h"
#include "engine/host/ControlBindings.h"
#include "engine/host/Gamepads.h"
#include "engine/host/WindowPlatform.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by their distance from the first of the run: SDLK_c
// lies 2 after SDLK_a and gives KeyCode::A + 2. KeyCode must therefore keep each of these runs
// unbroken and in the same order.
KeyCode toKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        // HostInput::key drops None, so an unmapped key reaches no listener.
        default: return KeyCode::None;
    }
}

// A player may add mappings for a controller that SDL does not know, in the writable directory.
constexpr const char* kGamepadMappingFile = "gamecontrollerdb.txt";

}  // namespace

std::unique_ptr<HostWindow> HostWindow::open(const std::string& title, const Size& frameSize, float zoom,
                                             const GLContextAttrs& attrs) {
    // Fingers and the mouse are touches of their own: neither may also arrive dressed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Desktop: no display (%s); run with --headless", SDL_GetError());
        return nullptr;
    }
    log("Desktop: video driver %s", SDL_GetCurrentVideoDriver());
    // SDL reads these attributes when it creates the window and its context, so they have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    // No high-density drawable: the frame is drawn at its own size whatever the window's, and a
    // browser page sizes its canvas itself. The presented rectangle is in drawable pixels anyway.
    const WindowCreation creation = windowCreationFor(frameSize, zoom);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          creation.width, creation.height, creation.flags);
    if (!window) {
        log("Desktop: can't open a window: %s", SDL_GetError());
        // Until a HostWindow exists no destructor cleans up, so each failure from here on undoes
        // the earlier steps itself, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window, frameSize);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach. From here the HostWindow
    // owns the window and the video subsystem.
    return std::unique_ptr<HostWindow>(new HostWindow(window, std::move(renderer)));
}

HostWindow::HostWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : _window(window),
      _renderer(std::move(renderer)),
      _gamepads(std::make_unique<Gamepads>(FileUtils::instance().getWritablePath() + kGamepadMappingFile)) {
    // Without this, points would be read as frame pixels until the first size event.
    updateWindowSize();
    // Pictures loaded ahead of need (the menu's, during the splash) reach the GPU ahead too.
    TextureCache::getInstance().setMadeAheadObserver([renderer = _renderer.get()](Texture2D& texture) {
        renderer->uploadAhead(texture);
    });
}

HostWindow::~HostWindow() {
    // First of all, because the observer holds a bare pointer to the renderer and the shared cache
    // could call it after the renderer is gone.
    TextureCache::getInstance().setMadeAheadObserver(nullptr);
    // Reset by hand: members are destroyed only after this body has run, when the window and SDL's
    // video are already gone.
    _gamepads.reset();
    _renderer.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void HostWindow::updateWindowSize() {
    int width = 0, height = 0;
    // This is the size in window coordinates, the units of SDL's mouse events, which on a
    // high-density display may differ from pixels.
    SDL_GetWindowSize(_window, &width, &height);
    _input.setWindowSize(Size(static_cast<float>(width), static_cast<float>(height)));
}

void HostWindow::toggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test also
    // recognises the mode set below.
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("Desktop: can't change full screen: %s", SDL_GetError());
    }
    // Read at once, not only at the size event, so that presses still in the queue are mapped by
    // the current size. After a failure it simply reads the size again.
    updateWindowSize();
}

bool HostWindow::pumpEvents(Application& application) {
    // Comes before the polling, so a field attached or detached since the last pass counts for the
    // events of this one.
    syncTextInput();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        // The handler stands left of && so that it runs even after a close was seen; a later event
        // cannot set open back to true.
        if (event.type == SDL_WINDOWEVENT) open = handleWindowEvent(event.window, application) && open;
        if (!_gamepads->handle(event, _input.controls())) handleInput(event);
    }
    return open;
}

void HostWindow::beginFrame(float seconds) { _input.beginFrame(seconds); }

void HostWindow::handleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes out of a finger are skipped, as that finger already
            // arrives as a touch of its own.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _input.leftButtonDown(Vec2(event.button.x, event.button.y));
            } else {
                _input.leftButtonUp(Vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) _input.mouseMoved(Vec2(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports the values reversed; a y of -1.5 becomes 1.5 again.
            // The precise values keep the fractions of a notch.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _input.mouseWheel(Vec2(event.wheel.mouseX, event.wheel.mouseY),
                              Vec2(event.wheel.preciseX * flip, event.wheel.preciseY * flip));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: _input.textInput(event.text.text); break;
        default: break;
    }
}

void HostWindow::handleFinger(const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, which is a touch already
    const Vec2 at(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) _input.fingerDown(finger.touchId, finger.fingerId, at);
    if (finger.type == SDL_FINGERMOTION) _input.fingerMoved(finger.touchId, finger.fingerId, at);
    if (finger.type == SDL_FINGERUP) _input.fingerUp(finger.touchId, finger.fingerId, at);
}

void HostWindow::handleKey(const SDL_KeyboardEvent& key) {
    const bool pressed = key.type == SDL_KEYDOWN;
    // Auto-repeat would press the back key many times for one press; it only edits text.
    if (key.repeat) {
        if (pressed) _input.keyRepeated(toKeyCode(key.keysym.sym));
        // Repeats stop here and don't reach controlKey, so holding the full-screen key toggles
        // once.
        return;
    }
    const std::optional<HostControl> control = hostControlOfKey(key.keysym);
    // The scancode names the physical key and stays the same from press to release, whatever the
    // modifiers do; the control is chosen from the whole keysym.
    if (_input.controlKey(key.keysym.scancode, control, pressed)) {
        if (pressed && control == HostControl::FullScreen) toggleFullScreen();
        return;
    }
    _input.key(toKeyCode(key.keysym.sym), pressed);
}

bool HostWindow::handleWindowEvent(const SDL_WindowEvent& window, Application& application) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateWindowSize(); break;
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // _focused pairs the two calls: a second loss in a row is ignored, and since it starts
            // true, so is the focus gained on opening.
            if (_focused) {
                _focused = false;
                // Touches are cancelled before the application goes to the background, so the game
                // hears their end first.
                _input.cancelAll();
                application.applicationDidEnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!_focused) {
                _focused = true;
                application.applicationWillEnterForeground();
            }
            break;
        default: break;
    }
    return true;
}

void HostWindow::syncTextInput() {
    // SDL reports typed text only between Start and StopTextInput (and starts it by default).
    const bool wanted = IMEDispatcher::getInstance().getAttachedDelegate() != nullptr;
    // Start and stop are called only on a change, not in every pass.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void HostWindow::waitForEvent(int milliseconds) { waitForWindowEvent(milliseconds); }

}  // namespace engine
