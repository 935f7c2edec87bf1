#pragma once

namespace engine {

// Colour, depth and stencil bits an application asks for before its drawing surface is made.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The application object: the host (HostApp, on the desktop and in the browser) reports the app's
// life events to it. The game derives its own. Everything here runs on the main thread.
class Application {
public:
    // The live application, or null.
    static Application* getInstance();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Before the drawing surface is made; the place to set the GL context attributes.
    virtual void initGLContextAttrs() {}
    // Sets up the view, the director and the first scene. False ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app lost the user (desktop: the window lost focus) and came back.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The frame loop: while stopped no frames run (events are still handled).
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

protected:
    Application();

private:
    bool _animating = true;
};

}  // namespace engine
