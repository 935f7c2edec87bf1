/*
 * Keeps the single view and the GL attributes in function-local statics, and passes frame sizes
 * through to the director, storing none itself.
 */
#include "engine/core/View.h"

#include "engine/core/Director.h"

namespace engine {
namespace {

std::unique_ptr<View>& instanceSlot() {
    static std::unique_ptr<View> view;
    return view;
}

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

View* View::getInstance() { return instanceSlot().get(); }

View* View::create(const std::string& title) {
    // The old view is deleted here, so pointers from an earlier getInstance() are no longer valid.
    instanceSlot().reset(new View(title));
    return instanceSlot().get();
}

void View::destroyInstance() { instanceSlot().reset(); }

void View::setFrameSize(const Size& size) { Director::getInstance()->setFrameSize(size); }

Size View::getFrameSize() const { return Director::getInstance()->getFrameSize(); }

void View::setFrameZoomFactor(float zoom) {
    // Zero, negative or NaN leaves the previous zoom in place.
    if (zoom > 0) _zoom = zoom;
}

void View::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs View::getGLContextAttrs() { return contextAttrs(); }

}  // namespace engine
