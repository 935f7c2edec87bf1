/*
 * Every replaced form of new goes through one function that raises a shared atomic counter and
 * then takes the block from the C heap, and every delete hands it back with free. A benchmark
 * reads the counter before and after a stretch of work and takes the difference, which includes
 * allocations by other threads meanwhile.
 */
#pragma once
// Replaces the global allocation functions with ones that count every allocation of the process.
// Include in exactly one source file of a benchmark program.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

// Relaxed order is enough: the total guards no other data.
inline std::atomic<std::uint64_t> allocationCount{0};

inline std::uint64_t allocationsSoFar() { return allocationCount.load(std::memory_order_relaxed); }

inline void* countedAllocate(std::size_t size, std::size_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhaustion below.
    if (size == 0) size = 1;
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 *
    // 64 = 128. Ordinary new passes 0 and so takes malloc.
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::countedAllocate(size, 0); }
void* operator new[](std::size_t size) { return bench::countedAllocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return bench::countedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return bench::countedAllocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
