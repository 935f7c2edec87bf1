#include "engine/physics/ContactDetector.h"

#include <algorithm>
#include <cmath>
#include <numeric>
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
    _entries.push_back({shape, body, body->getCategoryBitmask(), body->getContactTestBitmask()});
    _pieceOwner.insert(_pieceOwner.end(), _pieces.size() - first, owner);
}

const std::vector<ContactCandidate>& ContactDetector::findContacts() {
    _hits.clear();
    // Sort and sweep on x: a piece is only tested against the pieces that start before it ends.
    _sweepOrder.resize(_pieces.size());
    std::iota(_sweepOrder.begin(), _sweepOrder.end(), 0u);
    std::sort(_sweepOrder.begin(), _sweepOrder.end(), [this](std::uint32_t l, std::uint32_t r) {
        return std::tie(_pieces[l].bounds.minX, l) < std::tie(_pieces[r].bounds.minX, r);
    });
    for (std::size_t i = 0; i < _sweepOrder.size(); ++i) {
        const Aabb& bounds = _pieces[_sweepOrder[i]].bounds;
        for (std::size_t j = i + 1; j < _sweepOrder.size(); ++j) {
            const Aabb& other = _pieces[_sweepOrder[j]].bounds;
            if (other.minX > bounds.maxX) break;
            if (other.minY <= bounds.maxY && bounds.minY <= other.maxY) testPieces(_sweepOrder[i], _sweepOrder[j]);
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
    if (a->body == b->body) return;
    if ((a->category & b->contactTest) == 0 || (a->contactTest & b->category) == 0) return;
    // The older body goes first, also into the exact test, so its point does not depend on the
    // order in which the broadphase met the pair.
    if (b->body->getId() < a->body->getId()) {
        std::swap(a, b);
        std::swap(first, second);
    }
    Vec2 point;
    if (!findPieceOverlap(_pieces[first], _pieces[second], point)) return;
    const ContactKey key{a->body->getId(),       b->body->getId(), a->shape->getId(), b->shape->getId(),
                         a->body->getDisableCount(), b->body->getDisableCount()};
    _hits.push_back({key, first, second, a->shape, b->shape, point});
}

void ContactDetector::mergeHits() {
    // Piece order inside a pair makes the points independent of the order the pairs were found in.
    std::sort(_hits.begin(), _hits.end(), [](const PieceHit& l, const PieceHit& r) {
        return std::tie(l.key, l.pieceA, l.pieceB) < std::tie(r.key, r.pieceA, r.pieceB);
    });
    _candidates.clear();
    for (const PieceHit& hit : _hits) {
        if (_candidates.empty() || _candidates.back().key != hit.key) {
            _candidates.push_back({hit.key, hit.shapeA, hit.shapeB, {}});
        }
        PhysicsContactData& data = _candidates.back().data;
        if (data.count < PhysicsContactData::kMaxPoints) data.points[data.count++] = hit.point;
    }
}

}  // namespace engine
