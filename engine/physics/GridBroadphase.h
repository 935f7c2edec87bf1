#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/ConvexPiece.h"

namespace engine {

// Finds the overlapping pairs among a set of bounds with a uniform grid sized to the typical piece:
// a shooter's bodies are small boxes of similar size, so each lands in a few cells and meets only
// its neighbours. Pieces much larger than a cell (the arena's walls) stay out of the grid and are
// checked against everything. Each piece is in a group, and only pieces of groups that may meet
// are compared: the bitmasks rule out most pairs before any bounds are read. Memory is kept from
// one build to the next: no allocation per step once the sizes have settled.
class GridBroadphase {
public:
    static constexpr std::uint32_t kMaxGroups = 8;
    // Row g has bit h set when pieces of group g may meet pieces of group h (symmetric).
    using GroupMeets = std::array<std::uint8_t, kMaxGroups>;

    // Bounds must be finite; `groups[i]` < kMaxGroups is the group of piece i. Pieces whose group
    // meets no group are left out. Replaces whatever was built before.
    void build(const std::vector<ConvexPiece>& pieces, const std::vector<std::uint8_t>& groups,
               const GroupMeets& meets);

    // Calls `visit(i, j)` exactly once for every pair of pieces (indices into the built list, in no
    // particular order) of groups that meet and whose closed bounds overlap.
    template <typename Visit>
    void forEachOverlap(Visit&& visit) const;

private:
    struct Cell {
        Aabb bounds;
        std::uint32_t piece;
        // The first column and row the piece covers: a pair is reported only in the cell where both
        // ranges begin, the cell of the lower-left corner of the overlap, so exactly once.
        std::uint16_t firstColumn, firstRow;
    };
    struct Span {
        std::uint16_t firstColumn, lastColumn, firstRow, lastRow;
    };

    void chooseCells(const std::vector<ConvexPiece>& pieces);
    void collectGroupPairs();
    void fillCells(const std::vector<ConvexPiece>& pieces);
    Span spanOf(const Aabb& bounds) const;
    std::uint16_t columnOf(float x) const;
    std::uint16_t rowOf(float y) const;
    bool meets(std::uint32_t pieceA, std::uint32_t pieceB) const {
        return (_meets[_groups[pieceA]] >> _groups[pieceB]) & 1;
    }
    // The entries of group `group` in grid cell `cell`.
    std::pair<const Cell*, const Cell*> entries(std::uint32_t cell, std::uint32_t group) const {
        const std::uint32_t slot = cell * _groupCount + group;
        return {_cells.data() + _cellStart[slot], _cells.data() + _cellStart[slot + 1]};
    }

    float _originX = 0, _originY = 0, _inverseCell = 1;
    std::uint32_t _columns = 0, _rows = 0;
    std::uint32_t _groupCount = 1;
    GroupMeets _meets{};
    std::vector<std::uint8_t> _groups;                              // per piece
    std::vector<std::pair<std::uint8_t, std::uint8_t>> _groupPairs;  // groups that meet, first <= second
    std::vector<std::uint32_t> _cellStart;  // per (cell, group) slot, offsets into _cells, plus the end
    std::vector<Cell> _cells;
    std::vector<std::uint32_t> _cursor;  // per slot, scratch for filling
    std::vector<Span> _spans;            // per piece, scratch
    std::vector<float> _extents;         // scratch for the typical size
    std::vector<std::uint32_t> _large;   // pieces kept out of the grid
    std::vector<std::uint32_t> _inGrid;  // pieces in the grid
    std::vector<Aabb> _allBounds;        // every piece's bounds, for the large ones' checks
    std::vector<std::uint8_t> _isLarge;
};

template <typename Visit>
void GridBroadphase::forEachOverlap(Visit&& visit) const {
    const std::uint32_t cellCount = _columns * _rows;
    for (std::uint32_t cell = 0; cell < cellCount; ++cell) {
        const auto column = static_cast<std::uint16_t>(cell % _columns);
        const auto row = static_cast<std::uint16_t>(cell / _columns);
        auto report = [&](const Cell& a, const Cell& b) {
            if (!a.bounds.overlaps(b.bounds)) return;
            if (std::max(a.firstColumn, b.firstColumn) != column || std::max(a.firstRow, b.firstRow) != row) return;
            visit(a.piece, b.piece);
        };
        for (const auto& [groupA, groupB] : _groupPairs) {
            const auto [beginA, endA] = entries(cell, groupA);
            if (groupA == groupB) {
                for (const Cell* a = beginA; a != endA; ++a) {
                    for (const Cell* b = a + 1; b != endA; ++b) report(*a, *b);
                }
                continue;
            }
            const auto [beginB, endB] = entries(cell, groupB);
            for (const Cell* a = beginA; a != endA; ++a) {
                for (const Cell* b = beginB; b != endB; ++b) report(*a, *b);
            }
        }
    }
    for (std::uint32_t large : _large) {
        const Aabb& bounds = _allBounds[large];
        auto check = [&](std::uint32_t other) {
            if (meets(large, other) && bounds.overlaps(_allBounds[other])) visit(large, other);
        };
        for (std::uint32_t other : _inGrid) check(other);
        // Two large pieces meet once, from the lower index.
        for (std::uint32_t other : _large) {
            if (other > large) check(other);
        }
    }
}

}  // namespace engine
