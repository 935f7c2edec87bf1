#pragma once
#include <cstdint>
#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class ActionManager;
class DirectorNodeServices;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// The one director: runs the scene, owns the scheduler, the action manager and the event
// dispatcher, and maps the 720 x 1200 design space onto the frame (stretched per axis).
//
// One frame, mainLoop(dt):
//   1. functions queued for the main thread (MainThreadQueue);
//   2. a pending replaceScene takes effect (old scene exits and is cleaned up, new one enters);
//   3. unless paused: the scheduler's callbacks, then the action manager;
//   4. unless paused: the physics step of the running scene, if it has a world;
//   5. drawing through the renderer the host set (none: nothing is drawn);
//   6. the autorelease pool is drained; the frame counter goes up.
// While paused, scheduled callbacks and actions stand still; drawing and input go on.
class Director {
public:
    static Director* getInstance();

    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1200;

    // --- scenes ---
    // The first scene enters at once; later ones wait for the next frame, as replaceScene.
    void runWithScene(Scene* scene);
    // Swaps the running scene at the start of the next frame, so the old scene is not torn down
    // while one of its own callbacks is running.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }
    // Makes a pending replaceScene take effect now. The frame does it by itself; a host or a test
    // that needs the new scene before the next frame calls this, outside any of the old scene's
    // callbacks.
    void applyPendingScene();

    // --- frames ---
    void mainLoop(float dt);
    // Runs one frame of the animation interval.
    void mainLoop();
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    // The dt of the current (or last) frame.
    float getDeltaTime() const { return _deltaTime; }
    std::uint64_t getTotalFrames() const { return _totalFrames; }

    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // Asks the host to end the main loop; later mainLoop calls do nothing.
    void end();
    bool isEnded() const { return _ended; }

    // --- view ---
    // The frame (window or offscreen surface) in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return _frameSize; }
    // The design size: the stretch policy always shows all of it.
    Size getWinSize() const { return Size(kDesignWidth, kDesignHeight); }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // Pixels per design unit on each axis.
    float getScaleX() const { return _frameSize.width / kDesignWidth; }
    float getScaleY() const { return _frameSize.height / kDesignHeight; }
    // A frame point in pixels (origin top left, y down) to design space (origin bottom left, y up).
    Vec2 convertFrameToDesign(const Vec2& pixels) const;
    Vec2 convertDesignToFrame(const Vec2& design) const;

    // Not owned; null draws nothing (headless).
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    void setClearColor(const Color4B& color) { _clearColor = color; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Back to the state after construction: the scene exits and goes, every callback, action and
    // listener is dropped, the pool drained, the counters and flags cleared (tests, host shutdown).
    void reset();

private:
    Director();
    ~Director();

    void drawScene();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<DirectorNodeServices> _nodeServices;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    Renderer* _renderer = nullptr;
    Color4B _clearColor{0, 0, 0, 255};
    Size _frameSize{kDesignWidth, kDesignHeight};
    float _animationInterval = 1.0f / 60;
    float _deltaTime = 0;
    std::uint64_t _totalFrames = 0;
    bool _paused = false;
    bool _ended = false;
};

}  // namespace engine
