/*
 * Holds one process-wide side length in an atomic; relaxed order suffices, as no other data is
 * published through it.
 */
#include "engine/render/TextureLimits.h"

#include <atomic>

namespace engine::TextureLimits {
namespace {

std::atomic<int>& limit() {
    static std::atomic<int> side{kDefaultMaxSide};
    return side;
}

}  // namespace

int maxSide() { return limit().load(std::memory_order_relaxed); }

void setMaxSide(int pixels) {
    if (pixels > 0) limit().store(pixels, std::memory_order_relaxed);
}

}  // namespace engine::TextureLimits
