#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    std::lock_guard lock(_mutex);
    _objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: loop until empty.
    // The two lists trade places, so both keep their memory from frame to frame.
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_objects.empty()) return;
            _draining.swap(_objects);
        }
        for (Ref* object : _draining) object->release();
        _draining.clear();
    }
}

// Sees only waiting entries; a batch that drain has already taken out is not counted.
bool AutoreleasePool::contains(const Ref* object) const {
    std::lock_guard lock(_mutex);
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

std::size_t AutoreleasePool::size() const {
    std::lock_guard lock(_mutex);
    return _objects.size();
}

}  // namespace engine
