/*
 * Ties one touch listener and one key listener to the object's lifetime: the constructor registers
 * both with the director's dispatcher and the destructor takes them out again.
 */
#include "desktop/InputTap.h"

#include <limits>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/TouchForwarder.h"

namespace desktop {
namespace {

// No int lies below this, so no listener's fixed priority can be lower; at best it can tie.
constexpr int kAheadOfEverything = std::numeric_limits<int>::min();

engine::EventDispatcher& dispatcher() { return *engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

InputTap::InputTap(TouchHandler onTouch, KeyHandler onKey)
    : _touch(engine::makeTouchForwarder(std::move(onTouch))), _keys(engine::EventListenerKeyboard::create()) {
    // Each lambda holds its own copy of onKey, so state the handler captures by value is not
    // shared between presses and releases.
    _keys->onKeyPressed = [onKey](engine::KeyCode key, engine::Event* event) { onKey(key, true, event); };
    _keys->onKeyReleased = [onKey](engine::KeyCode key, engine::Event* event) { onKey(key, false, event); };
    dispatcher().addEventListenerWithFixedPriority(_touch.get(), kAheadOfEverything);
    dispatcher().addEventListenerWithFixedPriority(_keys.get(), kAheadOfEverything);
}

InputTap::~InputTap() {
    // After a director reset the dispatcher is a new one that never had them, which is harmless.
    dispatcher().removeEventListener(_touch.get());
    dispatcher().removeEventListener(_keys.get());
}

}  // namespace desktop
