/*
 * Ties one reference on an object to the lifetime of a handle, so copies add a reference, moves
 * pass it on and destruction gives it back.
 */
#pragma once
#include <utility>

namespace engine {

// Owning smart pointer over a `Ref`-derived object: retains on acquire, releases on drop.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own and never adopts the creator's: wrapping a new object takes its
    // count from 1 to 2.
    RefPtr(T* object) : _ptr(object) { if (_ptr) _ptr->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other._ptr) {}
    RefPtr(RefPtr&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)) {}
    ~RefPtr() { if (_ptr) _ptr->release(); }

    // The by-value parameter has already copied or moved its source, so after the swap it releases
    // the old object on destruction, even on self-assignment.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_ptr, other._ptr);
        return *this;
    }

    T* get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    explicit operator bool() const { return _ptr != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(_ptr, other._ptr); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a._ptr == b._ptr; }
    friend bool operator==(const RefPtr& a, const T* b) { return a._ptr == b; }

private:
    T* _ptr = nullptr;
};

}  // namespace engine
