/*
 * Sorts piece bounds into a uniform grid so that only pieces sharing a cell need comparing.
 * build() first drops pieces whose group meets nobody, then lists the meeting group pairs, picks a
 * cell size from the median piece, and fills the cells with a counting sort. The order matters:
 * each stage reads members set by the one before, and forEachOverlap() afterwards walks the
 * result.
 */
#include "engine/physics/GridBroadphase.h"

#include <cmath>

namespace engine {

namespace {

// Cell side as a multiple of the median piece extent; pieces longer than kLargeCells cells stay out.
constexpr float kCellPerExtent = 2.0f;
constexpr float kLargeCells = 4;
// At most this many cells per piece (plus a few), however far apart the pieces are.
constexpr std::uint32_t kCellsPerPiece = 4;
// Keeps column and row numbers well inside the 16 bits that store them.
constexpr std::uint32_t kMaxSide = 4096;

float extentOf(const Aabb& bounds) { return std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY); }

}  // namespace

// Clamping comes before the cast, so a coordinate outside the grid lands in a border cell instead
// of overflowing the integer. With origin 0 and cell side 10, x = 25 gives column 2.
std::uint16_t GridBroadphase::columnOf(float x) const {
    const float cell = (x - _originX) * _inverseCell;
    return static_cast<std::uint16_t>(std::clamp(cell, 0.0f, static_cast<float>(_columns - 1)));
}

std::uint16_t GridBroadphase::rowOf(float y) const {
    const float cell = (y - _originY) * _inverseCell;
    return static_cast<std::uint16_t>(std::clamp(cell, 0.0f, static_cast<float>(_rows - 1)));
}

GridBroadphase::Span GridBroadphase::spanOf(const Aabb& bounds) const {
    return {columnOf(bounds.minX), columnOf(bounds.maxX), rowOf(bounds.minY), rowOf(bounds.maxY)};
}

// Takes only a <= b; as the relation is symmetric, the other half would report each pair twice.
void GridBroadphase::collectGroupPairs() {
    _groupPairs.clear();
    for (std::uint32_t a = 0; a < _groupCount; ++a) {
        for (std::uint32_t b = a; b < _groupCount; ++b) {
            if ((_meets[a] >> b) & 1) _groupPairs.emplace_back(a, b);
        }
    }
}

// Needs at least one piece in _inGrid, which build() ensures, since it reads the middle element.
// The median keeps a few huge pieces from inflating the cells: extents 10, 10, 12 and 400 give 12,
// so cells of 24, and 400 exceeds 24 * 4 = 96 and leaves the grid.
void GridBroadphase::chooseCells(const std::vector<ConvexPiece>& pieces) {
    _extents.clear();
    for (std::uint32_t piece : _inGrid) _extents.push_back(extentOf(pieces[piece].bounds));
    const auto middle = _extents.begin() + static_cast<std::ptrdiff_t>(_extents.size() / 2);
    std::nth_element(_extents.begin(), middle, _extents.end());
    // The lower bound keeps the cell side above zero when the typical piece has no extent, as the
    // side is a divisor below.
    double cell = std::max(1e-3, static_cast<double>(*middle) * kCellPerExtent);

    // The pieces far larger than the typical one leave the grid.
    _large.clear();
    _isLarge.assign(pieces.size(), 0);
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // The grid's area is measured only over the pieces that stay, so a long wall does not stretch
    // it.
    std::erase_if(_inGrid, [&](std::uint32_t piece) {
        const Aabb& b = pieces[piece].bounds;
        if (extentOf(b) > cell * kLargeCells) {
            _large.push_back(piece);
            _isLarge[piece] = 1;
            return true;
        }
        minX = std::min<double>(minX, b.minX);
        minY = std::min<double>(minY, b.minY);
        maxX = std::max<double>(maxX, b.maxX);
        maxY = std::max<double>(maxY, b.maxY);
        return false;
    });
    if (minX > maxX) minX = maxX = minY = maxY = 0;
    // Spread-out pieces get larger cells rather than a grid of mostly empty ones.
    const double limit = static_cast<double>(kCellsPerPiece * _inGrid.size() + 16);
    const double width = maxX - minX, height = maxY - minY;
    const double wanted = (width / cell + 1) * (height / cell + 1);
    // The cell count falls with the square of the side, hence the root: four times too many cells
    // enlarges the side by 2 * 1.01 = 2.02.
    if (wanted > limit) cell *= std::sqrt(wanted / limit) * 1.01;
    _columns = static_cast<std::uint32_t>(std::min<double>(kMaxSide, std::floor(width / cell) + 1));
    _rows = static_cast<std::uint32_t>(std::min<double>(kMaxSide, std::floor(height / cell) + 1));
    _originX = static_cast<float>(minX);
    _originY = static_cast<float>(minY);
    _inverseCell = static_cast<float>(1 / cell);
}

void GridBroadphase::fillCells(const std::vector<ConvexPiece>& pieces) {
    // Counting sort of the pieces into the (cell, group) slots they cover.
    const std::uint32_t slotCount = _columns * _rows * _groupCount;
    _cellStart.assign(slotCount + 1, 0);
    _spans.resize(pieces.size());
    auto forEachSlot = [this](std::uint32_t piece, auto&& use) {
        const Span& span = _spans[piece];
        for (std::uint32_t row = span.firstRow; row <= span.lastRow; ++row) {
            for (std::uint32_t column = span.firstColumn; column <= span.lastColumn; ++column) {
                use((row * _columns + column) * _groupCount + _groups[piece]);
            }
        }
    };
    for (std::uint32_t piece : _inGrid) {
        _spans[piece] = spanOf(pieces[piece].bounds);
        forEachSlot(piece, [this](std::uint32_t slot) { ++_cellStart[slot + 1]; });
    }
    // Counts were stored one slot ahead, so the running sum turns them into start offsets: counts
    // 2, 0, 3 become 0, 2, 2, 5.
    for (std::uint32_t slot = 0; slot < slotCount; ++slot) _cellStart[slot + 1] += _cellStart[slot];
    _cells.resize(_cellStart[slotCount]);
    // Filling advances this copy, leaving _cellStart intact for entries().
    _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::uint32_t piece : _inGrid) {
        const Cell entry{pieces[piece].bounds, piece, _spans[piece].firstColumn, _spans[piece].firstRow};
        forEachSlot(piece, [&](std::uint32_t slot) { _cells[_cursor[slot]++] = entry; });
    }
}

void GridBroadphase::build(const std::vector<ConvexPiece>& pieces, const std::vector<std::uint8_t>& groups,
                           const GroupMeets& meets) {
    _groups.assign(groups.begin(), groups.end());
    _meets = meets;
    _allBounds.clear();
    _inGrid.clear();
    _large.clear();
    _cells.clear();
    _groupCount = 1;
    for (std::uint32_t piece = 0; piece < pieces.size(); ++piece) {
        // Stored even for pieces skipped below, so that the list stays indexed by piece number.
        _allBounds.push_back(pieces[piece].bounds);
        if (_meets[_groups[piece]] == 0) continue;
        _inGrid.push_back(piece);
        // Slots are made only up to the highest group in use, which keeps the table small.
        _groupCount = std::max<std::uint32_t>(_groupCount, _groups[piece] + 1u);
    }
    if (_inGrid.empty()) {
        // Zero cells, with _large already empty, make forEachOverlap() visit nothing.
        _columns = _rows = 0;
        _groupPairs.clear();
        return;
    }
    collectGroupPairs();
    chooseCells(pieces);
    fillCells(pieces);
}

}  // namespace engine
