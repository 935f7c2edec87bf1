#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/ContactKey.h"
#include "engine/physics/ConvexPiece.h"
#include "engine/physics/GridBroadphase.h"
#include "engine/physics/PhysicsContact.h"

namespace engine {

class PhysicsBody;
class PhysicsShape;

struct ContactCandidate {
    ContactKey key;
    PhysicsShape* shapeA;  // of the body with the lower id
    PhysicsShape* shapeB;
    // The two shapes in the detector's list, for their pieces.
    std::uint32_t entryA;
    std::uint32_t entryB;
};

// Finds the touching shape pairs of one step: shapes are added with their body's placement, then a
// uniform-grid broadphase proposes piece pairs for the exact test. Its lists keep their memory
// from one step to the next.
class ContactDetector {
public:
    void clear();
    // `shape` must belong to a body; its placement is the body's world position and clockwise rotation.
    void addShape(PhysicsShape* shape, const Vec2& position, float rotationDegrees);

    // Pairs of shapes of different bodies that touch and pass the bitmask rule
    // (catA & testB) != 0 && (testA & catB) != 0, each once, in no particular order. Valid until
    // the next clear().
    const std::vector<ContactCandidate>& findTouching();
    // The same, sorted by key.
    const std::vector<ContactCandidate>& findContacts();
    // The same as findContacts() by testing every pair of pieces: the reference for the broadphase.
    const std::vector<ContactCandidate>& findContactsBruteForce();

    // The world points where a found pair touches, one per touching piece pair (at most kMaxPoints),
    // in piece order. Computed on request: most contacts are never asked for them.
    PhysicsContactData getContactData(const ContactCandidate& candidate) const;

    std::size_t getShapeCount() const { return _entries.size(); }

private:
    // What the pair test reads of a shape and its body, copied so the tests stay in this memory.
    struct Entry {
        PhysicsShape* shape;
        std::uint64_t bodyId;
        std::uint64_t shapeId;
        std::uint64_t disableCount;
        int category;
        int contactTest;
        std::uint32_t firstPiece;
        std::uint32_t pieceCount;
    };

    // Shapes with the same bitmasks: the broadphase only compares groups whose masks let them meet.
    struct MaskGroup {
        int category;
        int contactTest;

        bool operator==(const MaskGroup&) const = default;
        bool meets(const MaskGroup& o) const { return (category & o.contactTest) != 0 && (contactTest & o.category) != 0; }
    };

    std::uint8_t groupOf(int category, int contactTest);
    GridBroadphase::GroupMeets groupMeets() const;
    void testPieces(std::uint32_t first, std::uint32_t second);
    void addCandidate(std::uint32_t entryA, std::uint32_t entryB);
    void mergeMultiPieceHits();
    void sortByKey();

    std::vector<Entry> _entries;
    std::vector<ConvexPiece> _pieces;
    std::vector<std::uint32_t> _pieceOwner;  // index into _entries
    std::vector<std::uint8_t> _pieceGroup;   // index into _maskGroups
    std::vector<MaskGroup> _maskGroups;
    GridBroadphase _broadphase;
    std::vector<ContactCandidate> _candidates;
    // Touching piece pairs of shapes made of several pieces, which may meet more than once.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _multiPieceHits;
};

}  // namespace engine
