/*
 * Keeps the stack of nested clips for the backends; willChangeClip runs before the stack is
 * touched, while getClipRect still gives the clip that batched draws were made under.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"

namespace engine {

void Renderer::pushClipRect(const Rect& rect) {
    willChangeClip();
    _clips.push_back(_clips.empty() ? rect : _clips.back().intersection(rect));
}

void Renderer::popClipRect() {
    if (_clips.empty()) {
        log("Renderer: popClipRect without a clip");
        return;
    }
    willChangeClip();
    _clips.pop_back();
}

std::optional<Rect> Renderer::getClipRect() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

}  // namespace engine
