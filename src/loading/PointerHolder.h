#pragma once
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Ref.h"

// A reference-counted holder of one untyped pointer, which it does not own. `Holder` is the
// concrete class, so that each kind keeps its own name and factories.
template <typename Holder>
class PointerHolder : public engine::Ref {
public:
    // Autoreleased; null when memory runs out.
    static Holder* create(void* pointer) { return engine::handOut(createOwned(pointer)); }
    // With one reference for the caller and not autoreleased, for threads that must stay clear of
    // the autorelease pool.
    static Holder* createOwned(void* pointer) { return new (std::nothrow) Holder(pointer); }

    void* get() const { return _pointer; }

protected:
    explicit PointerHolder(void* pointer) : _pointer(pointer) {}

private:
    void* _pointer;
};
