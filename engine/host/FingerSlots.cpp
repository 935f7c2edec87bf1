/*
 * Maps a device and finger pair to a slot in a fixed array, and the slot's index to a touch id. A
 * press claims the first free slot and a release frees it, so a later finger can get the same id.
 */
#include "engine/host/FingerSlots.h"

namespace engine {

std::optional<std::size_t> FingerSlots::slotOf(std::int64_t device, std::int64_t finger) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].used && _slots[i].device == device && _slots[i].finger == finger) return i;
    }
    return std::nullopt;
}

std::optional<int> FingerSlots::press(std::int64_t device, std::int64_t finger) {
    // Looked up before a free slot is claimed, so one finger never holds two.
    if (const std::optional<std::size_t> slot = slotOf(device, finger)) return idOf(*slot);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].used) continue;
        _slots[i] = {true, device, finger};
        return idOf(i);
    }
    return std::nullopt;
}

std::optional<int> FingerSlots::find(std::int64_t device, std::int64_t finger) const {
    const std::optional<std::size_t> slot = slotOf(device, finger);
    return slot ? std::optional<int>(idOf(*slot)) : std::nullopt;
}

std::optional<int> FingerSlots::release(std::int64_t device, std::int64_t finger) {
    const std::optional<std::size_t> slot = slotOf(device, finger);
    if (!slot) return std::nullopt;
    // Clearing the flag is enough: slotOf skips unused slots, whatever device and finger they
    // still name.
    _slots[*slot].used = false;
    return idOf(*slot);
}

}  // namespace engine
