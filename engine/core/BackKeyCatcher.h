#pragma once
#include <functional>

namespace engine {

class EventListenerKeyboard;

// A keyboard listener for something that the back key closes before anything under it hears the
// key, as a phone's back key closes the topmost thing first. While `isOpen()` holds, the back key's
// press stops at this listener, and so does the release that follows it, which then calls `close()`
// if the thing is still open. Register it ahead of the listeners it shields (autoreleased).
EventListenerKeyboard* makeBackKeyCatcher(std::function<bool()> isOpen, std::function<void()> close);

}  // namespace engine
