#pragma once
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "framework/BaseDialog.h"

namespace engine {
class Label;
}
class MultiColumnTableView;

namespace desktop {

// The gallery's table: 200 numbered cells in 4 columns, scrolled by mouse drag and wheel; a tap
// names the cell and highlights it. Escape closes it.
class TableViewDemo : public BaseDialog, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr std::ptrdiff_t kCellCount = 200;

    static TableViewDemo* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::ptrdiff_t index) override;
    std::ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    MultiColumnTableView* getTable() const { return _table; }

protected:
    TableViewDemo() = default;
    ~TableViewDemo() override;

private:
    MultiColumnTableView* _table = nullptr;  // a child
    engine::Label* _status = nullptr;        // a child
    std::ptrdiff_t _tapped = -1;             // the highlighted cell
};

}  // namespace desktop
