#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/ContactKey.h"

namespace engine {

// The shape pairs touching at the previous step and at this one, so a step tells new contacts from
// lasting ones in constant time per pair. Two tables swap roles each step and are emptied by
// bumping a stamp, so a step allocates nothing once their sizes have settled. Each table keeps its
// pairs in the order they were marked, behind a small index of slots: the detector finds lasting
// pairs in nearly the same order every step, so most lookups are a read just past the last one.
class ContactPairSet {
public:
    // Starts a step: this step's pairs become the previous ones and the current set is empty.
    void nextStep();
    // Marks `key` touching in this step (each key once per step); returns whether it already
    // touched at the previous step (and was not forgotten there).
    bool touch(const ContactKey& key);
    // A pair marked in this step whose begin-contact was never delivered: at the next step it is
    // new again.
    void forget(const ContactKey& key);

private:
    struct Pair {
        ContactKey key;
        bool begun;
    };

    class Table {
    public:
        static constexpr std::uint32_t kMissing = UINT32_MAX;

        // The index of `key` in pairs(), or kMissing.
        std::uint32_t find(const ContactKey& key, std::uint64_t hash) const;
        // Adds `key`, which must be missing, as begun.
        void insert(const ContactKey& key, std::uint64_t hash);
        void clear();
        std::vector<Pair>& pairs() { return _pairs; }

    private:
        struct Slot {
            std::uint32_t stamp = 0;  // in use when this equals the table's stamp
            std::uint32_t pair = 0;
        };

        void grow();
        void place(std::uint32_t pair, std::uint64_t hash);

        std::vector<Slot> _slots;
        std::vector<Pair> _pairs;
        std::uint32_t _stamp = 1;
    };

    Table _previous, _current;
    // Where in the previous step's pairs the next lasting pair is looked for first.
    std::uint32_t _cursor = 0;
};

}  // namespace engine
