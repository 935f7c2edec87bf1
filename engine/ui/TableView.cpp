/*
 * Lists a data source's cells in a scroll view while keeping nodes just for those in sight.
 * _updateCellPositions() sums the cell sizes into start positions, from which the content size and
 * both conversions between index and offset are derived. A change of offset arrives through
 * didScroll(), and layoutVisibleCells() then recycles cells that left and asks the data source for
 * those that came in. Cells move between _cellsUsed, keyed by index, and the _cellsFreed pool that
 * dequeueCell() draws on. Positions must be updated before the content size, which reads their
 * last entry.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/Touch.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return handOut(new (std::nothrow) TableView(), [&](TableView& table) {
        if (!table.initWithViewSize(viewSize, container)) return false;
        table.setDataSource(dataSource);
        table._updateCellPositions();
        table.__updateContentSize();
        return true;
    });
}

TableView::~TableView() = default;

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(ScrollDirection::Vertical);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    _tableDelegate = delegate;
    // The delegate is kept twice, typed for the cell calls here and as the base type for scroll
    // reports, so both are set together.
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _fillOrder) return;
    _fillOrder = order;
    if (!_cellsUsed.empty()) reloadData();
}

// A missing data source or a negative count reads as an empty table, which lets the callers size
// arrays and clamp without checks of their own.
std::ptrdiff_t TableView::cellCount() { return _dataSource ? std::max<std::ptrdiff_t>(0, _dataSource->numberOfCellsInTableView(this)) : 0; }

Size TableView::cellSizeAt(std::ptrdiff_t index) { return _dataSource ? _dataSource->tableCellSizeForIndex(this, index) : Size(); }

// --- data ---

void TableView::reloadData() {
    // Goes before the recycling, so the delegate can unhighlight the cell while it still has its
    // index.
    releaseTouchedCell();
    while (!_cellsUsed.empty()) moveCellOutOfSight(_cellsUsed.begin()->second.get());
    // Cell 0 at the top: what is in sight keeps its distance from the top as the content changes.
    const float fromTop = getContentOffset().y + getContainer()->getContentSize().height * getContainer()->getScaleY() - getViewSize().height;
    // The old distance had to be taken before this. With a view 200 high, content 1000 and offset
    // -500 it is -500 + 1000 - 200 = 300. If the content grows to 1200, the minimum becomes -1000
    // and the new offset -700, again 300 from the top.
    _updateCellPositions();
    __updateContentSize();
    if (_fillOrder == VerticalFillOrder::TopDown) setContentOffset(Vec2(getContentOffset().x, minContainerOffset().y + fromTop));
    // Fewer cells may leave the offset past the end.
    relocateContainer(false);
    // The calls above lay out cells only when they set an offset. A bottom-up table already inside
    // its bounds reaches this line with no cells placed.
    layoutVisibleCells();
}

TableViewCell* TableView::cellAtIndex(std::ptrdiff_t index) const {
    auto found = _cellsUsed.find(index);
    return found == _cellsUsed.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    // Null tells the data source that it has to make a new cell.
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    // Handed out autoreleased: whoever adds it to the table keeps it.
    cell->retain();
    cell->autorelease();
    _cellsFreed.erase(0);
    return cell;
}

void TableView::updateCellAtIndex(std::ptrdiff_t index) {
    if (!_dataSource || index < 0 || index >= cellCount()) return;
    // The old cell goes to the pool first, so the data source can dequeue it for its replacement.
    if (TableViewCell* old = cellAtIndex(index)) moveCellOutOfSight(old);
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, index);
    // A null cell leaves the index empty, and the next layout asks for it again.
    if (cell) placeCell(cell, index);
}

void TableView::placeCell(TableViewCell* cell, std::ptrdiff_t index) {
    // A data source that hands out a cell still in sight elsewhere moves it here.
    if (cell->getIdx() != TableViewCell::kInvalidIndex && cellAtIndex(cell->getIdx()) == cell) {
        // The old entry is found by the old index, so it must go before setIdx(), or two indices
        // would lead to one node.
        _cellsUsed.erase(cell->getIdx());
    }
    cell->setIdx(index);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(_offsetFromIndex(index));
    if (cell->getParent() != getContainer()) {
        // Taken from its old parent without cleanup, so the move itself does not end the cell's
        // running actions.
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    _cellsUsed[index] = cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    // Keeps the cell alive between leaving the map and entering the pool.
    RefPtr<TableViewCell> keep(cell);
    // The delegate is told while the cell still has its index and its place in the map. The erase
    // then needs that index, so reset() follows it.
    if (_tableDelegate) _tableDelegate->tableCellWillRecycle(this, cell);
    _cellsUsed.erase(cell->getIdx());
    cell->reset();
    _cellsFreed.pushBack(cell);
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

// --- layout ---

void TableView::didScroll() {
    // Cells are brought up to date first, so the delegate sees those that belong to the new
    // offset.
    layoutVisibleCells();
    ScrollView::didScroll();
}

void TableView::layoutVisibleCells() {
    const std::ptrdiff_t count = cellCount();
    if (count == 0) {
        while (!_cellsUsed.empty()) moveCellOutOfSight(_cellsUsed.begin()->second.get());
        return;
    }
    // The view's rectangle in the container's space.
    const Vec2 offset = getContentOffset();
    const float scaleX = getContainer()->getScaleX(), scaleY = getContainer()->getScaleY();
    // The container's position is undone and then its scale. Offset y = -300 with a view 200 high
    // gives bottom 300 and top 500; at scale 2 it gives 150 and 250.
    const float left = -offset.x / scaleX, bottom = -offset.y / scaleY;
    const float right = left + getViewSize().width / scaleX, top = bottom + getViewSize().height / scaleY;
    // In index order the first cell in sight is at the top left (top-down) or bottom left.
    const bool topDown = _fillOrder == VerticalFillOrder::TopDown;
    // For top-down cells 50 high in content 1000 high, top 500 gives index 10 and bottom 300 gives
    // index 14.
    const std::ptrdiff_t first = _indexFromOffset(Vec2(left, topDown ? top : bottom));
    const std::ptrdiff_t last = _indexFromOffset(Vec2(right, topDown ? bottom : top));
    const std::ptrdiff_t start = std::min(first, last), end = std::max(first, last);

    // Gathered first because moveCellOutOfSight() erases from the map being walked. Recycling
    // before the fetch loop lets cells that leave serve those that come in during the same pass.
    std::vector<TableViewCell*> leaving;
    for (const auto& [index, cell] : _cellsUsed) {
        if (index < start || index > end) leaving.push_back(cell.get());
    }
    for (TableViewCell* cell : leaving) moveCellOutOfSight(cell);
    for (std::ptrdiff_t index = start; index <= end; ++index) {
        if (!cellAtIndex(index)) updateCellAtIndex(index);
    }
}

std::ptrdiff_t TableView::_indexFromOffset(Vec2 offset) {
    const std::ptrdiff_t count = cellCount();
    if (count == 0) return TableViewCell::kInvalidIndex;
    if (_fillOrder == VerticalFillOrder::TopDown) offset.y = getContainer()->getContentSize().height - offset.y;
    // A point beyond either end yields the nearest cell, so a result does not prove that the point
    // lies on that cell; cellUnder() checks this itself.
    return std::clamp<std::ptrdiff_t>(__indexFromOffset(offset), 0, count - 1);
}

Vec2 TableView::_offsetFromIndex(std::ptrdiff_t index) {
    Vec2 offset = __offsetFromIndex(index);
    if (_fillOrder == VerticalFillOrder::TopDown) {
        // Positions count down from the top, but a cell is placed by its bottom edge, hence its
        // own height comes off too. The third of several 50-high cells in content 1000 high lies
        // at 1000 - 100 - 50 = 850. In a horizontal table this aligns cells with the top edge.
        offset.y = getContainer()->getContentSize().height - offset.y - cellSizeAt(index).height;
    }
    return offset;
}

std::ptrdiff_t TableView::__indexFromOffset(Vec2 offset) {
    if (_cellsPositions.size() < 2) return TableViewCell::kInvalidIndex;
    const float along = getDirection() == ScrollDirection::Horizontal ? offset.x : offset.y;
    // The last position not above `along` starts the cell that contains it.
    const auto after = std::upper_bound(_cellsPositions.begin(), _cellsPositions.end(), along);
    const auto index = static_cast<std::ptrdiff_t>(after - _cellsPositions.begin()) - 1;
    // The last entry is the total extent, not a cell. With positions 0, 40, 100, 150, an offset of
    // 100 gives index 2, and 200 would give 3 but is held at 2.
    return std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(_cellsPositions.size()) - 2);
}

Vec2 TableView::__offsetFromIndex(std::ptrdiff_t index) {
    const auto slot = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, index));
    const float position = slot < _cellsPositions.size() ? _cellsPositions[slot] : 0;
    return getDirection() == ScrollDirection::Horizontal ? Vec2(position, 0) : Vec2(0, position);
}

void TableView::_updateCellPositions() {
    const std::ptrdiff_t count = cellCount();
    // One entry more than there are cells: sizes 40, 60 and 50 become 0, 40, 100, 150. An empty
    // table keeps a single 0.
    _cellsPositions.assign(static_cast<std::size_t>(count) + 1, 0);
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    float running = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        _cellsPositions[static_cast<std::size_t>(i)] = running;
        const Size size = cellSizeAt(i);
        running += horizontal ? size.width : size.height;
    }
    _cellsPositions.back() = running;
}

void TableView::__updateContentSize() {
    const float extent = _cellsPositions.empty() ? 0 : _cellsPositions.back();
    const Size& view = getViewSize();
    setContentSize(getDirection() == ScrollDirection::Horizontal ? Size(extent, view.height) : Size(view.width, extent));
    // After a change of direction the old offset means nothing, so the table goes to its start:
    // the left edge, or the top for a vertical one. The move also lays out cells, which is why the
    // positions must be ready.
    if (_oldDirection != getDirection()) {
        setContentOffset(getDirection() == ScrollDirection::Horizontal ? Vec2(0, 0) : Vec2(0, minContainerOffset().y));
        _oldDirection = getDirection();
    }
}

// --- touches ---

TableViewCell* TableView::cellUnder(const Vec2& worldPoint) {
    const Vec2 point = getContainer()->convertToNodeSpace(worldPoint);
    TableViewCell* cell = cellAtIndex(_indexFromOffset(point));
    if (!cell) return nullptr;
    const Rect area(cell->getPosition(), cellSizeAt(cell->getIdx()));
    // Rejects points beside a cell narrower than the view or beyond the last cell.
    return area.containsPoint(point) ? cell : nullptr;
}

void TableView::releaseTouchedCell() {
    RefPtr<TableViewCell> cell = std::move(_touchedCell);
    // Emptied before the delegate is called, so a reload made from that call finds no touched cell
    // and does not unhighlight it twice.
    _touchedCell.reset();
    if (cell && _tableDelegate) _tableDelegate->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    _touchedCell = cellUnder(touch->getLocation());
    if (_touchedCell && _tableDelegate) _tableDelegate->tableCellHighlight(this, _touchedCell.get());
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // The base class has just decided whether this is a drag. If so, the cell is let go and the
    // touch can no longer end as a tap.
    if (isDragging()) releaseTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Copied because releaseTouchedCell() empties the member. The tap is reported last, after the
    // unhighlight and the base class's scroll handling, and the table is held because the delegate
    // may drop it.
    RefPtr<TableViewCell> cell = _touchedCell;
    releaseTouchedCell();
    ScrollView::onTouchEnded(touch, event);
    // The cell may have been recycled meanwhile (a reload): then it is no longer the one tapped.
    RefPtr<TableView> keep(this);
    if (cell && _tableDelegate && cellAtIndex(cell->getIdx()) == cell.get()) _tableDelegate->tableCellTouched(this, cell.get());
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    // The highlight is removed and no tap is reported.
    releaseTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace engine
