#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// How every `create()` gives out what it made, written once. `made` comes from the factory's own
// `new (std::nothrow) T(...)` (constructors are not public), so it is null when memory ran out.
// The result is autoreleased: whoever keeps it retains it.

// For an object that is complete once constructed.
template <typename T>
T* handOut(T* made) {
    if (made) made->autorelease();
    return made;
}

// Runs `initialise(*made, args...)` first: a member function (`&T::initWithLabel`) or a callable
// taking `T&`. An initialiser that returns false fails the creation: the object is released and
// null handed out. One that returns nothing cannot fail.
template <typename T, typename Initialiser, typename... Args>
T* handOut(T* made, Initialiser&& initialise, Args&&... args) {
    if (!made) return nullptr;
    if constexpr (std::is_void_v<std::invoke_result_t<Initialiser, T&, Args...>>) {
        std::invoke(std::forward<Initialiser>(initialise), *made, std::forward<Args>(args)...);
    } else if (!std::invoke(std::forward<Initialiser>(initialise), *made, std::forward<Args>(args)...)) {
        made->release();
        return nullptr;
    }
    return handOut(made);
}

}  // namespace engine
