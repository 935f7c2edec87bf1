#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

// Cell 0 at the top of the container (TopDown) or at its bottom (BottomUp).
enum class VerticalFillOrder { TopDown, BottomUp };

// A scroll view whose container holds the cells of a data source, one column (vertical, the
// initial direction) or one row (horizontal). Only the cells in sight exist: those that scroll
// out are kept for reuse (dequeueCell) and the data source is asked for those that scroll in.
// The arithmetic between offsets, indices, cell positions and the content size lives in virtual
// hooks, so a table with another layout (several columns) overrides only those. The hooks count y
// from the edge where cell 0 lies (the top for TopDown, in either direction), so the fill order
// is applied around them. The data source and the delegate are not owned.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return _tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    // Asks the data source again for everything: cell positions, content size, visible cells.
    void reloadData();
    // The cell shown at `index`, or null when it is not in sight.
    TableViewCell* cellAtIndex(std::ptrdiff_t index) const;
    // A cell that scrolled out of sight, or null; the caller refills it.
    TableViewCell* dequeueCell();
    // Asks the data source for the cell at `index` again (when it is in sight).
    void updateCellAtIndex(std::ptrdiff_t index);
    // Cells in sight.
    std::size_t getUsedCellCount() const { return _cellsUsed.size(); }
    // The position list: n + 1 running positions along the scrolling axis.
    const std::vector<float>& getCellPositions() const { return _cellsPositions; }

    // --- layout hooks ---
    // The index whose cell contains `offset` (y from cell 0's edge), clamped to the cells.
    virtual std::ptrdiff_t __indexFromOffset(Vec2 offset);
    // The position of the cell at `index` (y from cell 0's edge to the cell's near side).
    virtual Vec2 __offsetFromIndex(std::ptrdiff_t index);
    // Fills the position list: n + 1 running positions along the scrolling axis.
    virtual void _updateCellPositions();
    // Sets the content size from the position list; on a change of direction, shows the start.
    virtual void __updateContentSize();

    // The hooks with the fill order applied: `offset` and the result in the container's space.
    std::ptrdiff_t _indexFromOffset(Vec2 offset);
    Vec2 _offsetFromIndex(std::ptrdiff_t index);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    ~TableView() override;

    void didScroll() override;

    std::ptrdiff_t cellCount();
    Size cellSizeAt(std::ptrdiff_t index);

    std::vector<float> _cellsPositions;
    // The direction of the last content-size update; empty before the first.
    std::optional<ScrollDirection> _oldDirection;

private:
    void layoutVisibleCells();
    void moveCellOutOfSight(TableViewCell* cell);
    void placeCell(TableViewCell* cell, std::ptrdiff_t index);
    TableViewCell* cellUnder(const Vec2& worldPoint);
    void releaseTouchedCell();

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::TopDown;
    std::map<std::ptrdiff_t, RefPtr<TableViewCell>> _cellsUsed;  // by index
    RefVector<TableViewCell> _cellsFreed;
    RefPtr<TableViewCell> _touchedCell;
};

}  // namespace engine
