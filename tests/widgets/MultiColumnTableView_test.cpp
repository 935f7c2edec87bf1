#include "widgets/MultiColumnTableView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "tests/support/GameHarness.h"

using engine::ScrollDirection;
using engine::Size;
using engine::Vec2;

namespace {

// `count` cells of 160 x 100.
class Grid : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Size cellSizeForTable(engine::TableView*) override { return Size(160, 100); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::ptrdiff_t) override {
        if (engine::TableViewCell* cell = table->dequeueCell()) return cell;
        ++made;
        return engine::TableViewCell::create();
    }
    std::ptrdiff_t numberOfCellsInTableView(engine::TableView*) override { return count; }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    std::ptrdiff_t count = 10;
    int made = 0;
    std::vector<std::ptrdiff_t> touched;
};

// A 720 x 400 table at the origin.
class MultiColumnTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        table = MultiColumnTableView::create(&grid, Size(720, 400));
        table->setDelegate(&grid);
        scene()->addChild(table);
    }
    void TearDown() override { table->setDelegate(nullptr); }
    void reload(std::ptrdiff_t count) {
        grid.count = count;
        table->reloadData();
    }

    Grid grid;
    MultiColumnTableView* table = nullptr;
};

}  // namespace

TEST_F(MultiColumnTest, FourColumnsOfTenCellsMakeThreeRowsAndAContainer30Taller) {
    reload(10);
    EXPECT_EQ(table->getColCount(), 4u);
    table->__updateContentSize();
    EXPECT_EQ(table->getContentSize(), Size(720, 300));
    table->minContainerOffset();
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(720, 330));
}

TEST_F(MultiColumnTest, CellsAreCentredInTheirColumnsAndOffsetsFindTheirCells) {
    reload(10);
    EXPECT_EQ(table->__offsetFromIndex(5), Vec2(190, 100));  // pitch 180, cell 160
    EXPECT_EQ(table->__indexFromOffset(Vec2(200, 150)), 5);
    for (std::ptrdiff_t i = 0; i < 10; ++i) {
        EXPECT_EQ(table->__indexFromOffset(table->__offsetFromIndex(i) + Vec2(1, 1)), i);
    }
}

TEST_F(MultiColumnTest, PositionsGrowAtTheEndOfEachRow) {
    struct Case {
        std::ptrdiff_t cells;
        std::vector<float> positions;
        Size content;
    };
    const Case cases[] = {
        {10, {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 300}, {720, 300}},
        {0, {0}, {720, 0}},
        {1, {0, 100}, {720, 100}},
        {8, {0, 0, 0, 0, 100, 100, 100, 100, 200}, {720, 200}},  // a multiple of the columns
    };
    for (const Case& c : cases) {
        reload(c.cells);
        table->__updateContentSize();
        EXPECT_EQ(table->getCellPositions(), c.positions) << c.cells;
        EXPECT_EQ(table->getContentSize(), c.content) << c.cells;
        EXPECT_EQ(table->getUsedCellCount(), static_cast<std::size_t>(c.cells)) << c.cells;
    }
}

TEST_F(MultiColumnTest, VerticalViewsFitTheirColumnsWhateverWasSetAndBothKeepsTheCount) {
    reload(10);
    table->setColCount(2);
    EXPECT_EQ(table->getColCount(), 2u);  // until the next content-size update
    table->__updateContentSize();
    EXPECT_EQ(table->getColCount(), 4u);

    table->setDirection(ScrollDirection::Both);
    table->setColCount(3);  // the content follows at once; the new direction starts at the top,
    EXPECT_EQ(table->getContentSize(), Size(720, 430));  // which makes the container 30 taller
    table->setColCount(5);
    EXPECT_EQ(table->getContentSize(), Size(800, 200));
    table->setColCount(0);  // no columns would divide by zero: one instead
    EXPECT_EQ(table->getColCount(), 1u);
    EXPECT_EQ(table->getContentSize(), Size(720, 1000));
}

TEST_F(MultiColumnTest, TenThousandCellsMakeOnlyTheVisibleCellsAndOneRowMore) {
    reload(10000);
    // 4 rows of 4 in the 400-high view, and the row touching its lower edge.
    EXPECT_EQ(grid.made, 20);
    EXPECT_EQ(table->getUsedCellCount(), 20u);
    for (int i = 0; i < 40; ++i) table->setContentOffset(table->getContentOffset() + Vec2(0, 25));
    EXPECT_LE(grid.made, 20 + 4);  // reuse: at most the one partial row more
    EXPECT_LE(table->getUsedCellCount(), 24u);
    ASSERT_NE(table->cellAtIndex(40), nullptr);  // 1,000 units down: row 10
}

TEST_F(MultiColumnTest, RowsRunDownFromTheTopAndATapFindsItsCell) {
    reload(10);
    // Row 0 lies under the view's top edge, row 2 above the container's 30-unit foot.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(10, 230));
    EXPECT_EQ(table->cellAtIndex(9)->getPosition(), Vec2(190, 30));
    const Vec2 offset = table->getContentOffset();
    tap(Vec2(190 + 80, 230 + 50) + offset);  // the middle of cell 1
    tap(Vec2(10 + 80, 30 + 50) + offset);    // cell 8
    tap(Vec2(360, 10) + offset);             // the foot: no cell
    EXPECT_EQ(grid.touched, (std::vector<std::ptrdiff_t>{1, 8}));
}

TEST_F(MultiColumnTest, HorizontalRowsRunAlongXWithTheColumnsStackedDownTheView) {
    table->setDirection(ScrollDirection::Horizontal);
    reload(10);
    EXPECT_EQ(table->getColCount(), 4u);  // 400 high / 100
    EXPECT_EQ(table->getContentSize(), Size(720, 400));  // 3 rows of 160, at least the view
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(table->getCellPositions(), (std::vector<float>{0, 0, 0, 0, 160, 160, 160, 160, 320, 320, 480}));
    for (std::ptrdiff_t i = 0; i < 10; ++i) {
        EXPECT_EQ(table->__indexFromOffset(table->__offsetFromIndex(i) + Vec2(1, 1)), i);
    }
    // Cell 0 at the top left, cell 1 below it, cell 4 starts the next row.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 300));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 200));
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Vec2(160, 300));
    tap({160 + 80, 200 + 50});
    EXPECT_EQ(grid.touched, (std::vector<std::ptrdiff_t>{5}));
}
