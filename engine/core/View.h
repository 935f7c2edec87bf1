#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Geometry.h"

namespace engine {

// The frame the game is drawn into, as the application sets it up at launch: its size in pixels
// (which the director maps the design onto), the zoom of the desktop window showing it and the
// window title. On the desktop the host may make the view before launch (to impose a frame size),
// as the Java side does on a phone; an application then finds a view and keeps it as it is.
class View {
public:
    // Null until made.
    static View* getInstance();
    // Makes the view (replacing any earlier one) with the director's current frame size.
    static View* create(const std::string& title);
    // Forgets the view (tests, host shutdown).
    static void destroyInstance();

    // Also the director's frame size.
    void setFrameSize(const Size& size);
    Size getFrameSize() const;
    // The desktop window shows the frame at this zoom (a 720 x 1000 frame at 0.6 is a 432 x 600
    // window); offscreen and headless frames are not zoomed.
    void setFrameZoomFactor(float zoom);
    float getFrameZoomFactor() const { return _zoom; }
    const std::string& getTitle() const { return _title; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    explicit View(std::string title) : _title(std::move(title)) {}

    std::string _title;
    float _zoom = 1;
};

}  // namespace engine
