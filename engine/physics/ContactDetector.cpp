/*
 * Turns placed shapes into convex pieces and reports which shapes of different bodies touch. A
 * step calls clear(), then addShape() per shape, then one of the find methods, and
 * getContactData() for the pairs whose points are wanted. Owner and group lists run parallel to
 * the piece list, so a piece index from the broadphase leads straight to its shape's entry. Hits
 * between single-piece shapes become candidates at once; the others are gathered first and
 * stripped of duplicates.
 */
#include "engine/physics/ContactDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

// Also voids earlier candidates, whose entry indices point into these lists. The broadphase needs
// no reset, as each build replaces its contents.
void ContactDetector::clear() {
    _entries.clear();
    _pieces.clear();
    _pieceOwner.clear();
    _pieceGroup.clear();
    _maskGroups.clear();
    _candidates.clear();
    _multiPieceHits.clear();
}

namespace {
bool isFinite(const Aabb& bounds) {
    return std::isfinite(bounds.minX) && std::isfinite(bounds.minY) && std::isfinite(bounds.maxX) &&
           std::isfinite(bounds.maxY);
}
}  // namespace

void ContactDetector::addShape(PhysicsShape* shape, const Vec2& position, float rotationDegrees) {
    // A shape's pieces lie in one run starting here; firstPiece and pieceCount describe that run
    // to getContactData().
    const std::size_t first = _pieces.size();
    shape->appendPieces(position, rotationDegrees, _pieces);
    // A shape placed at a non-finite point touches nothing, and NaN bounds would break the grid.
    if (!std::all_of(_pieces.begin() + static_cast<std::ptrdiff_t>(first), _pieces.end(),
                     [](const ConvexPiece& piece) { return isFinite(piece.bounds); })) {
        // One bad piece drops the whole shape. Cutting the list back keeps it as long as the owner
        // and group lists, which have not grown yet.
        _pieces.resize(first);
        return;
    }
    PhysicsBody* body = shape->getBody();
    const auto owner = static_cast<std::uint32_t>(_entries.size());
    const auto count = static_cast<std::uint32_t>(_pieces.size() - first);
    // Ids, masks and disable count are copied now, so a later change to the body shows only once
    // the shape is added again.
    _entries.push_back({shape, body->getId(), shape->getId(), body->getDisableCount(), body->getCategoryBitmask(),
                        body->getContactTestBitmask(), static_cast<std::uint32_t>(first), count});
    _pieceOwner.insert(_pieceOwner.end(), count, owner);
    _pieceGroup.insert(_pieceGroup.end(), count, groupOf(body->getCategoryBitmask(), body->getContactTestBitmask()));
}

// Finds or creates the group of a mask pair by linear search over at most eight entries. The first
// seven distinct pairs get groups 0 to 6; from the eighth on, new pairs get group 7.
std::uint8_t ContactDetector::groupOf(int category, int contactTest) {
    constexpr std::size_t kLastGroup = GridBroadphase::kMaxGroups - 1;
    const auto found = std::find(_maskGroups.begin(), _maskGroups.end(), MaskGroup{category, contactTest});
    if (found != _maskGroups.end()) return static_cast<std::uint8_t>(found - _maskGroups.begin());
    if (_maskGroups.size() < kLastGroup) {
        _maskGroups.push_back({category, contactTest});
        return static_cast<std::uint8_t>(_maskGroups.size() - 1);
    }
    // Past that, the rest share a group that meets every group; their own masks are still tested
    // pair by pair.
    if (_maskGroups.size() == kLastGroup) _maskGroups.push_back({-1, -1});
    return kLastGroup;
}

// Builds one bit row per group. With group 0 as {1, 2} and group 1 as {2, 1}, each meets only the
// other, so row 0 is 2 and row 1 is 1. A group with a zero mask gets an empty row, and the
// broadphase then skips its pieces.
GridBroadphase::GroupMeets ContactDetector::groupMeets() const {
    GridBroadphase::GroupMeets meets{};
    for (std::size_t a = 0; a < _maskGroups.size(); ++a) {
        for (std::size_t b = 0; b < _maskGroups.size(); ++b) {
            if (_maskGroups[a].meets(_maskGroups[b])) meets[a] |= static_cast<std::uint8_t>(1u << b);
        }
    }
    return meets;
}

const std::vector<ContactCandidate>& ContactDetector::findTouching() {
    _candidates.clear();
    _multiPieceHits.clear();
    // Rebuilt on every call, so shapes added since the last search are included.
    _broadphase.build(_pieces, _pieceGroup, groupMeets());
    _broadphase.forEachOverlap([this](std::uint32_t first, std::uint32_t second) { testPieces(first, second); });
    mergeMultiPieceHits();
    return _candidates;
}

const std::vector<ContactCandidate>& ContactDetector::findContacts() {
    findTouching();
    sortByKey();
    return _candidates;
}

const std::vector<ContactCandidate>& ContactDetector::findContactsBruteForce() {
    _candidates.clear();
    _multiPieceHits.clear();
    const auto count = static_cast<std::uint32_t>(_pieces.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t j = i + 1; j < count; ++j) testPieces(i, j);
    }
    mergeMultiPieceHits();
    sortByKey();
    return _candidates;
}

void ContactDetector::testPieces(std::uint32_t first, std::uint32_t second) {
    std::uint32_t ownerA = _pieceOwner[first], ownerB = _pieceOwner[second];
    const Entry* a = &_entries[ownerA];
    const Entry* b = &_entries[ownerB];
    if (a->bodyId == b->bodyId) return;
    // Still needed after the group filter, because the shared last group lets through pairs whose
    // own masks do not match. It also comes before the costlier geometric test.
    if (!MaskGroup{a->category, a->contactTest}.meets({b->category, b->contactTest})) return;
    if (!piecesTouch(_pieces[first], _pieces[second])) return;
    // The older body goes first, whatever order the broadphase met the pair in.
    if (b->bodyId < a->bodyId) std::swap(ownerA, ownerB);
    // Two single-piece shapes have just one piece pair, so they cannot be reported twice. The
    // count test is symmetric, so it holds although a and b were not swapped along with the
    // owners.
    if (a->pieceCount == 1 && b->pieceCount == 1) {
        addCandidate(ownerA, ownerB);
    } else {
        _multiPieceHits.emplace_back(ownerA, ownerB);
    }
}

void ContactDetector::addCandidate(std::uint32_t entryA, std::uint32_t entryB) {
    const Entry& a = _entries[entryA];
    const Entry& b = _entries[entryB];
    _candidates.push_back({{a.bodyId, b.bodyId, a.shapeId, b.shapeId, a.disableCount, b.disableCount},
                           a.shape,
                           b.shape,
                           entryA,
                           entryB});
}

// Sorting brings equal pairs together for unique(). A box in the corner of an edge box can hit two
// of its four pieces, giving two equal hits but one candidate. This relies on testPieces() having
// put the owners in a fixed order.
void ContactDetector::mergeMultiPieceHits() {
    std::sort(_multiPieceHits.begin(), _multiPieceHits.end());
    const auto end = std::unique(_multiPieceHits.begin(), _multiPieceHits.end());
    for (auto hit = _multiPieceHits.begin(); hit != end; ++hit) addCandidate(hit->first, hit->second);
}

// Makes the result independent of the grid's traversal order. Keys compare field by field,
// starting with the two body ids.
void ContactDetector::sortByKey() {
    std::sort(_candidates.begin(), _candidates.end(),
              [](const ContactCandidate& l, const ContactCandidate& r) { return l.key < r.key; });
}

// Runs the exact test again over all piece pairs of the two shapes, since the search does not
// record which of them touched. The candidate must come from the detector's current entries.
PhysicsContactData ContactDetector::getContactData(const ContactCandidate& candidate) const {
    PhysicsContactData data;
    const Entry& a = _entries[candidate.entryA];
    const Entry& b = _entries[candidate.entryB];
    for (std::uint32_t i = a.firstPiece; i < a.firstPiece + a.pieceCount; ++i) {
        for (std::uint32_t j = b.firstPiece; j < b.firstPiece + b.pieceCount; ++j) {
            if (data.count == PhysicsContactData::kMaxPoints) return data;
            if (piecesTouch(_pieces[i], _pieces[j])) data.points[data.count++] = findContactPoint(_pieces[i], _pieces[j]);
        }
    }
    return data;
}

}  // namespace engine
