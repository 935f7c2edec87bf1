#pragma once
#include <mutex>
#include <vector>

namespace engine {

class Ref;

// Holds one reference for each autoreleased object until `drain()`, which the director calls at the
// end of every frame. Workers may autorelease too, hence the lock.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const;

private:
    mutable std::mutex _mutex;
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;  // the main thread's, during drain()
};

}  // namespace engine
