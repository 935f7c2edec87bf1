#pragma once
#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;
class TableViewCell;

// Told of taps on a table's cells (a touch that began on the cell and ended without dragging),
// and, as a scroll view delegate, of every scroll.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // A touch went down on the cell / left it (released, dragged or cancelled).
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    // The cell scrolled out of sight and waits for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    void scrollViewDidScroll(ScrollView* view) override { (void)view; }
};

}  // namespace engine
