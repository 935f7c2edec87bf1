#include "engine/physics/ContactDetector.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

void ContactDetector::clear() {
    _entries.clear();
    _pieces.clear();
    _pieceOwner.clear();
    _hits.clear();
    _candidates.clear();
}

namespace {
bool isFinite(const Aabb& bounds) {
    return std::isfinite(bounds.minX) && std::isfinite(bounds.minY) && std::isfinite(bounds.maxX) &&
           std::isfinite(bounds.maxY);
}
}  // namespace

void ContactDetector::addShape(PhysicsShape* shape, const Vec2& position, float rotationDegrees) {
    const std::size_t first = _pieces.size();
    shape->appendPieces(position, rotationDegrees, _pieces);
    // A shape placed at a non-finite point touches nothing, and NaN bounds would break the sort.
    if (!std::all_of(_pieces.begin() + static_cast<std::ptrdiff_t>(first), _pieces.end(),
                     [](const ConvexPiece& piece) { return isFinite(piece.bounds); })) {
        _pieces.resize(first);
        return;
    }
    PhysicsBody* body = shape->getBody();
    const auto owner = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back({shape, body, body->getId(), shape->getId(), body->getDisableCount(), body->getCategoryBitmask(),
                        body->getContactTestBitmask()});
    _pieceOwner.insert(_pieceOwner.end(), _pieces.size() - first, owner);
}

const std::vector<ContactCandidate>& ContactDetector::findContacts() {
    _hits.clear();
    // Sort and sweep on x: a piece is only tested against the pieces that start before it ends.
    // The bounds are copied next to their piece index so the sort and the sweep read memory in order.
    _sweep.clear();
    for (std::uint32_t i = 0; i < _pieces.size(); ++i) _sweep.push_back({_pieces[i].bounds, i});
    std::sort(_sweep.begin(), _sweep.end(), [](const SweepEntry& l, const SweepEntry& r) {
        return std::tie(l.bounds.minX, l.piece) < std::tie(r.bounds.minX, r.piece);
    });
    for (auto it = _sweep.begin(); it != _sweep.end(); ++it) {
        const Aabb& bounds = it->bounds;
        for (auto other = it + 1; other != _sweep.end() && other->bounds.minX <= bounds.maxX; ++other) {
            if (other->bounds.minY <= bounds.maxY && bounds.minY <= other->bounds.maxY) {
                testPieces(it->piece, other->piece);
            }
        }
    }
    mergeHits();
    return _candidates;
}

const std::vector<ContactCandidate>& ContactDetector::findContactsBruteForce() {
    _hits.clear();
    const auto count = static_cast<std::uint32_t>(_pieces.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t j = i + 1; j < count; ++j) testPieces(i, j);
    }
    mergeHits();
    return _candidates;
}

void ContactDetector::testPieces(std::uint32_t first, std::uint32_t second) {
    const Entry* a = &_entries[_pieceOwner[first]];
    const Entry* b = &_entries[_pieceOwner[second]];
    if (a->bodyId == b->bodyId) return;
    if ((a->category & b->contactTest) == 0 || (a->contactTest & b->category) == 0) return;
    // The older body goes first, so its piece is the first of the hit whatever order the broadphase
    // met the pair in, and the contact point comes out the same.
    if (b->bodyId < a->bodyId) {
        std::swap(a, b);
        std::swap(first, second);
    }
    if (!piecesTouch(_pieces[first], _pieces[second])) return;
    const ContactKey key{a->bodyId, b->bodyId, a->shapeId, b->shapeId, a->disableCount, b->disableCount};
    _hits.push_back({key, first, second, a->shape, b->shape});
}

void ContactDetector::mergeHits() {
    // Piece order inside a pair makes the points independent of the order the pairs were found in.
    std::sort(_hits.begin(), _hits.end(), [](const PieceHit& l, const PieceHit& r) {
        return std::tie(l.key, l.pieceA, l.pieceB) < std::tie(r.key, r.pieceA, r.pieceB);
    });
    _candidates.clear();
    for (std::uint32_t i = 0; i < _hits.size(); ++i) {
        const PieceHit& hit = _hits[i];
        if (_candidates.empty() || _candidates.back().key != hit.key) {
            _candidates.push_back({hit.key, hit.shapeA, hit.shapeB, i, 0});
        }
        ++_candidates.back().hitCount;
    }
}

PhysicsContactData ContactDetector::getContactData(const ContactCandidate& candidate) const {
    PhysicsContactData data;
    const std::uint32_t count = std::min<std::uint32_t>(candidate.hitCount, PhysicsContactData::kMaxPoints);
    for (std::uint32_t i = 0; i < count; ++i) {
        const PieceHit& hit = _hits[candidate.firstHit + i];
        data.points[data.count++] = findContactPoint(_pieces[hit.pieceA], _pieces[hit.pieceB]);
    }
    return data;
}

}  // namespace engine
