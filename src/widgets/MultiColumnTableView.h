#pragma once
#include "engine/ui/TableView.h"

// A table view that lays its cells out in a grid of colCount columns, filled row by row (index i in
// row i / c, column i % c). Vertical: as many columns as the view holds, rows going down, each cell
// centred in its column, and a container 30 units taller than the rows. Horizontal: rows advance
// along x and the columns are stacked down the view (as many as it holds). Both: colCount as set.
class MultiColumnTableView : public engine::TableView {
public:
    static constexpr float kContainerExtraHeight = 30;

    static MultiColumnTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);
    static MultiColumnTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                        engine::Node* container);

    // At least 1. In both directions the content size follows at once; vertical and horizontal
    // views fit their own count at the next content-size update.
    void setColCount(unsigned int n);
    unsigned int getColCount() const { return colCount; }

    std::ptrdiff_t __indexFromOffset(engine::Vec2 offset) override;
    engine::Vec2 __offsetFromIndex(std::ptrdiff_t index) override;
    void _updateCellPositions() override;
    void __updateContentSize() override;
    engine::Vec2 minContainerOffset() override;

protected:
    MultiColumnTableView() = default;

private:
    // The view size in the container's (unscaled) units.
    engine::Size unscaledViewSize() const;
    std::ptrdiff_t rowCount();
    // Columns or rows that fit `extent` at `cell` each, at least 1.
    static unsigned int fitting(float extent, float cell);

    unsigned int colCount = 1;
};
