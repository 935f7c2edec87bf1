#pragma once
#include <cstddef>

#include "engine/math/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

// What a table view shows. Asked on the main thread whenever the table lays out its cells.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // The size every cell has unless tableCellSizeForIndex says otherwise.
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual Size tableCellSizeForIndex(TableView* table, std::ptrdiff_t index) {
        (void)index;
        return cellSizeForTable(table);
    }
    // The cell to show at `index`: table->dequeueCell() when it gives one, else a new cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t index) = 0;
    virtual std::ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
