/*
 * Builds a listener that pairs the back key's press with its release through a flag shared by both
 * handlers.
 */
#include "engine/core/BackKeyCatcher.h"

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* makeBackKeyCatcher(std::function<bool()> isOpen, std::function<void()> close) {
    auto* listener = EventListenerKeyboard::create();
    // The release belongs to whoever took the press, even when the thing closed in between.
    auto pressTaken = std::make_shared<bool>(false);
    // Both lambdas hold the same shared flag, and so do copies of them; a flag captured by value
    // would be separate in each.
    listener->onKeyPressed = [isOpen, pressTaken](KeyCode key, Event* event) {
        if (key != KeyCode::Back || !isOpen()) return;
        *pressTaken = true;
        event->stopPropagation();
    };
    listener->onKeyReleased = [isOpen, close = std::move(close), pressTaken](KeyCode key, Event* event) {
        if (key != KeyCode::Back || !*pressTaken) return;
        *pressTaken = false;
        event->stopPropagation();
        // Asked again because the thing may have closed between press and release; the release is
        // swallowed either way.
        if (isOpen()) close();
    };
    return listener;
}

}  // namespace engine
