#pragma once
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/physics/ConvexPiece.h"
#include "engine/physics/PhysicsContact.h"

namespace engine {

class PhysicsBody;
class PhysicsShape;

// Identity of a touching shape pair. A body's disable count is part of it, so that disabling a body
// ends its contacts even when it is enabled again before the next step.
struct ContactKey {
    std::uint64_t bodyA = 0, bodyB = 0;
    std::uint64_t shapeA = 0, shapeB = 0;
    std::uint64_t disablesA = 0, disablesB = 0;

    auto operator<=>(const ContactKey&) const = default;
};

struct ContactCandidate {
    ContactKey key;
    PhysicsShape* shapeA;  // of the body with the lower id
    PhysicsShape* shapeB;
    // The touching piece pairs of the two shapes, in the detector's list of hits.
    std::uint32_t firstHit;
    std::uint32_t hitCount;
};

// Finds the touching shape pairs of one step: shapes are added with their body's placement, then a
// sort-and-sweep broadphase on x (with a y test) proposes piece pairs for the exact test.
class ContactDetector {
public:
    void clear();
    // `shape` must belong to a body; its placement is the body's world position and clockwise rotation.
    void addShape(PhysicsShape* shape, const Vec2& position, float rotationDegrees);

    // Pairs of shapes of different bodies that touch and pass the bitmask rule
    // (catA & testB) != 0 && (testA & catB) != 0, sorted by key. Valid until the next clear().
    const std::vector<ContactCandidate>& findContacts();
    // The same by testing every pair of pieces: the reference the broadphase is measured against.
    const std::vector<ContactCandidate>& findContactsBruteForce();

    // The world points where a found pair touches, one per touching piece pair (at most kMaxPoints).
    PhysicsContactData getContactData(const ContactCandidate& candidate) const;

    std::size_t getShapeCount() const { return _entries.size(); }

private:
    // What the pair test reads of a shape and its body, copied so the sweep stays in this memory.
    struct Entry {
        PhysicsShape* shape;
        PhysicsBody* body;
        std::uint64_t bodyId;
        std::uint64_t shapeId;
        std::uint64_t disableCount;
        int category;
        int contactTest;
    };

    // One touching pair of pieces; several pieces of the same two shapes merge into one candidate.
    struct PieceHit {
        ContactKey key;
        std::uint32_t pieceA, pieceB;
        PhysicsShape* shapeA;
        PhysicsShape* shapeB;
    };

    struct SweepEntry {
        Aabb bounds;
        std::uint32_t piece;
    };

    void testPieces(std::uint32_t first, std::uint32_t second);
    void mergeHits();

    std::vector<Entry> _entries;
    std::vector<ConvexPiece> _pieces;
    std::vector<std::uint32_t> _pieceOwner;  // index into _entries
    std::vector<SweepEntry> _sweep;
    std::vector<PieceHit> _hits;
    std::vector<ContactCandidate> _candidates;
};

}  // namespace engine
