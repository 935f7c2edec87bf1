/*
 * Remembers which pairs touched in the last step, so that touch() can tell a lasting contact from
 * a new one. nextStep() must open each step, before its touch() calls; forget() then applies to
 * pairs already marked in that step. Each table is an open-addressing hash index over a dense list
 * of pairs, and a slot is live only while its stamp matches the table's.
 */
#include "engine/physics/ContactPairSet.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Must be a power of two: probing wraps with size - 1 as a bit mask, and doubling preserves that.
constexpr std::size_t kInitialSlots = 256;

// Colliding hashes cost only extra probes, because find() compares whole keys.
std::uint64_t hashOf(const ContactKey& key) {
    // The shape ids tell pairs apart; the body ids come with them, so the disable counts are enough.
    std::uint64_t hash = key.shapeA * 0x9e3779b97f4a7c15ULL ^ key.shapeB * 0xc2b2ae3d27d4eb4fULL ^
                         key.disablesA * 0x165667b19e3779f9ULL ^ key.disablesB * 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 31);
}

}  // namespace

// Linear probing. Pairs are never removed singly, so the first stale slot proves the key absent.
std::uint32_t ContactPairSet::Table::find(const ContactKey& key, std::uint64_t hash) const {
    if (_slots.empty()) return kMissing;
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _slots[i];
        if (slot.stamp != _stamp) return kMissing;
        if (_pairs[slot.pair].key == key) return slot.pair;
    }
}

void ContactPairSet::Table::place(std::uint32_t pair, std::uint64_t hash) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = hash & mask;
    while (_slots[i].stamp == _stamp) i = (i + 1) & mask;
    _slots[i] = {_stamp, pair};
}

// With 256 slots, the 129th pair needs 258 > 256 and doubles the index to 512.
void ContactPairSet::Table::insert(const ContactKey& key, std::uint64_t hash) {
    // Kept at most half full, so probes stay short and always end at a free slot.
    if ((_pairs.size() + 1) * 2 > _slots.size()) grow();
    _pairs.push_back({key, true});
    place(static_cast<std::uint32_t>(_pairs.size() - 1), hash);
}

// New slots carry stamp 0, so setting the table's stamp to 1 makes them all free before the
// existing pairs are placed again.
void ContactPairSet::Table::grow() {
    std::vector<Slot>(std::max(kInitialSlots, _slots.size() * 2)).swap(_slots);
    _stamp = 1;
    for (std::uint32_t pair = 0; pair < _pairs.size(); ++pair) place(pair, hashOf(_pairs[pair].key));
}

void ContactPairSet::Table::clear() {
    _pairs.clear();
    if (++_stamp != 0) return;
    // The stamp wrapped round: forget every slot for real once.
    for (Slot& slot : _slots) slot.stamp = 0;
    _stamp = 1;
}

void ContactPairSet::nextStep() {
    std::swap(_previous, _current);
    _current.clear();
    _cursor = 0;
}

bool ContactPairSet::touch(const ContactKey& key) {
    const std::uint64_t hash = hashOf(key);
    std::vector<Pair>& previous = _previous.pairs();
    // If the previous order was P, Q, R and Q has ended, R misses at the cursor, is found by hash,
    // and moves the cursor to 3.
    std::uint32_t before = _cursor < previous.size() && previous[_cursor].key == key ? _cursor
                                                                                      : _previous.find(key, hash);
    _current.insert(key, hash);
    if (before == Table::kMissing) return false;
    _cursor = before + 1;
    return previous[before].begun;
}

// The pair stays in the table with begun cleared, so the next step's touch() finds it but returns
// false.
void ContactPairSet::forget(const ContactKey& key) {
    const std::uint32_t pair = _current.find(key, hashOf(key));
    if (pair != Table::kMissing) _current.pairs()[pair].begun = false;
}

}  // namespace engine
