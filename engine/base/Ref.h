#pragma once
#include <atomic>

namespace engine {

// Intrusive, atomic reference count. A new object starts with one reference owned by its creator;
// `create()` factories hand that reference to the autorelease pool, which drops it at frame end.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return _refCount.load(std::memory_order_relaxed); }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    std::atomic<int> _refCount{1};
};

}  // namespace engine
