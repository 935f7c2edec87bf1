/*
 * Implements the counting behind intrusive ownership: the release that drops the last reference
 * deletes the object.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

void Ref::retain() {
    assert(getReferenceCount() > 0);
    _refCount.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release() {
    // Acquire-release ordering makes writes by threads that released earlier visible to the thread
    // that runs the destructor.
    const int before = _refCount.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0);
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    assert(getReferenceCount() > 0);
    // The pool takes over one existing reference, so nothing is retained here.
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace engine
