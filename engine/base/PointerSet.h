#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// A set of pointers kept sorted in one vector. Unlike a hash set, which allocates a node for every
// insert, it allocates only while it grows past its largest size so far.
class PointerSet {
public:
    void insert(const void* pointer) {
        const auto at = lowerBound(pointer);
        if (at == _items.end() || *at != pointer) _items.insert(at, pointer);
    }
    void erase(const void* pointer) {
        const auto at = lowerBound(pointer);
        if (at != _items.end() && *at == pointer) _items.erase(at);
    }
    bool contains(const void* pointer) const {
        return std::binary_search(_items.begin(), _items.end(), pointer, std::less<const void*>());
    }

private:
    std::vector<const void*>::iterator lowerBound(const void* pointer) {
        return std::lower_bound(_items.begin(), _items.end(), pointer, std::less<const void*>());
    }

    std::vector<const void*> _items;
};

}  // namespace engine
