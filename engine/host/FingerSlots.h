#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/host/HostTouchIds.h"

namespace engine {

// Gives each finger on a touch screen a small touch id of its own while it is down. SDL names a
// finger by its device and a 64-bit number that can be anything; touches and recordings want small
// ids, the same for the finger's whole stroke.
class FingerSlots {
public:
    // The id of a finger put down; the same one if it is already down (its lift was lost). Empty
    // while kFingerCount fingers are down.
    std::optional<int> press(std::int64_t device, std::int64_t finger);
    // The id of a finger that is down, or empty.
    std::optional<int> find(std::int64_t device, std::int64_t finger) const;
    // Frees a finger's id and gives it, or empty when it was not down.
    std::optional<int> release(std::int64_t device, std::int64_t finger);
    // Frees every id.
    void clear() { _slots = {}; }

private:
    struct Slot {
        bool used = false;
        std::int64_t device = 0;
        std::int64_t finger = 0;
    };
    std::optional<std::size_t> slotOf(std::int64_t device, std::int64_t finger) const;
    static int idOf(std::size_t slot) { return hostTouchIds::kFirstFinger + static_cast<int>(slot); }

    std::array<Slot, hostTouchIds::kFingerCount> _slots{};
};

}  // namespace engine
