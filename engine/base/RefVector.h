/*
 * Keeps a vector of raw pointers in which each entry stands for one reference. Adding retains and
 * removing releases, so an object listed twice is held twice. Removals take the entry out of the
 * vector before releasing it, because a release may run a destructor that reaches back into the
 * same list. Copies retain for themselves, while moves and swaps hand over references without
 * touching the counts.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A list that retains its elements while they are in it.
template <typename T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::iterator;
    using const_iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(const RefVector& other) : _items(other._items) { retainAll(); }
    // The references travel with the pointers, so no count changes; the source must end up empty
    // or its destructor would release them again.
    RefVector(RefVector&& other) noexcept : _items(std::move(other._items)) { other._items.clear(); }
    ~RefVector() { clear(); }
    // Taking the argument by value covers copy and move alike: the swap leaves the former elements
    // in `other`, whose destructor releases them. Self-assignment works because the copy holds its
    // own references.
    RefVector& operator=(RefVector other) noexcept {
        _items.swap(other._items);
        return *this;
    }

    void pushBack(T* object) {
        object->retain();
        _items.push_back(object);
    }
    void insert(std::size_t index, T* object) {
        // The object must not be null, and `index` may run from 0 to size(), the latter appending.
        object->retain();
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes the first occurrence; returns whether it was present.
    bool eraseObject(T* object) {
        auto it = std::find(_items.begin(), _items.end(), object);
        if (it == _items.end()) return false;
        _items.erase(it);
        object->release();
        return true;
    }
    void erase(std::size_t index) {
        T* object = _items[index];
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    // Needs a non-empty list, since size() - 1 would wrap around at zero.
    void popBack() { erase(_items.size() - 1); }
    // Releases every element; the list keeps its memory for what is added next.
    void clear() {
        std::vector<T*> old;
        // The elements leave the list before any release, so a destructor that looks at the list
        // finds it empty and may even add to it.
        old.swap(_items);
        for (T* object : old) object->release();
        old.clear();
        // Hands the old buffer back only if nothing was added during the releases; otherwise the
        // new elements stay and the old buffer is freed.
        if (_items.empty()) _items.swap(old);
    }
    // Becomes a copy of `other` in the memory this list already has.
    void assign(const RefVector& other) {
        if (&other == this) return;
        // Retaining the new elements before releasing the old ones keeps an object that is in both
        // lists from dropping to zero in between.
        for (T* object : other._items) object->retain();
        const auto oldCount = static_cast<std::ptrdiff_t>(_items.size());
        _items.insert(_items.end(), other._items.begin(), other._items.end());
        for (std::ptrdiff_t i = 0; i < oldCount; ++i) _items[static_cast<std::size_t>(i)]->release();
        // With old [A, B] and other [B, C] the vector is now [A, B, B, C]; erasing the first two
        // leaves [B, C].
        _items.erase(_items.begin(), _items.begin() + oldCount);
    }
    // Reorders in place; what is retained stays retained.
    template <typename Before>
    void sort(Before before) {
        std::sort(_items.begin(), _items.end(), before);
    }

    bool contains(const T* object) const { return std::find(_items.begin(), _items.end(), object) != _items.end(); }
    long indexOf(const T* object) const {
        auto it = std::find(_items.begin(), _items.end(), object);
        return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
    }
    T* at(std::size_t index) const { return _items.at(index); }
    T* front() const { return _items.front(); }
    T* back() const { return _items.back(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const std::vector<T*>& data() const { return _items; }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    void retainAll() { for (T* object : _items) object->retain(); }
    std::vector<T*> _items;
};

}  // namespace engine
