/*
 * Scrolls and reloads a table of 100 equal rows and checks which cells exist, where they lie and
 * how often they are reused. One Rows object is both data source and delegate: the table asks it
 * for count, size and cells, and reports taps back to it. Cells that leave the view can be taken
 * again through dequeueCell, so the made and reused counters show whether recycling works. Changes
 * to the row count or direction are followed by reloadData before the layout is checked.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// `count` cells of 200 x 50, reusing what the table hands back.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(200, 50); }
    TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t) override {
        // Idle cells come first; a null result means there is none, and a new one is made.
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
            return cell;
        }
        ++made;
        // The index argument is not used: the table numbers the cell itself, and tableCellTouched
        // reads that number back with getIdx.
        return TableViewCell::create();
    }
    std::ptrdiff_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    std::ptrdiff_t count = 100;
    int made = 0, reused = 0;
    std::vector<std::ptrdiff_t> touched;
};

// A 200 x 200 table at (100, 100): four rows in sight (a fifth touching the edge counts).
class TableViewTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        table = TableView::create(&rows, Size(200, 200));
        table->setPosition(100, 100);
        table->setDelegate(&rows);
        scene()->addChild(table);
        table->reloadData();
    }
    void TearDown() override { table->setDelegate(nullptr); }

    std::vector<std::ptrdiff_t> visibleIndices() const {
        std::vector<std::ptrdiff_t> indices;
        for (std::ptrdiff_t i = 0; i < rows.count; ++i) {
            // A null cell means that the row is not in sight at the moment.
            if (table->cellAtIndex(i)) indices.push_back(i);
        }
        return indices;
    }

    Rows rows;
    TableView* table = nullptr;
};

}  // namespace

TEST_F(TableViewTest, StartsVerticalAtTheTopWithOnlyTheCellsInSight) {
    EXPECT_EQ(table->getDirection(), ScrollDirection::Vertical);
    EXPECT_EQ(table->getContentSize(), Size(200, 5000));
    // With y up, the top of the content is in sight at the lowest offset: 200 - 5000 = -4800.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -4800));
    EXPECT_EQ(visibleIndices(), (std::vector<std::ptrdiff_t>{0, 1, 2, 3, 4}));  // cell 4 touches the lower edge
    // Cell 0 at the top of the container, the next below it.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 4950));
    // A row's y is 5000 - 50 x (index + 1), so row 1 lies at 4900.
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 4900));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, CellsThatScrollOutAreReusedForThoseThatScrollIn) {
    const int madeAtStart = rows.made;
    // Moves by half a row at a time, so whole and partly visible rows both occur.
    for (int y = -4800; y <= 0; y += 25) table->setContentOffset(Vec2(0, static_cast<float>(y)));
    // At offset 0 the view shows y 0 to 200 of the container. Row 95 starts at exactly 200 and is
    // not counted, unlike a row that touches the lower edge.
    EXPECT_EQ(visibleIndices(), (std::vector<std::ptrdiff_t>{96, 97, 98, 99}));
    EXPECT_LE(rows.made, madeAtStart + 1);  // a half row in sight needs one cell more at most
    // All 100 rows need a cell at some point and about six are made, so the rest must be reused
    // ones.
    EXPECT_GT(rows.reused, 90);
    EXPECT_LE(table->getUsedCellCount(), 5u);
}

TEST_F(TableViewTest, ReloadDataAsksTheDataSourceAgainAndKeepsTheOffsetInside) {
    table->setContentOffset(Vec2(0, 0));  // the end of 100 rows
    struct Case {
        std::ptrdiff_t count;
        Size content;
        std::vector<std::ptrdiff_t> visible;
    };
    const Case cases[] = {
        {10, {200, 500}, {6, 7, 8, 9}},
        {2, {200, 100}, {0, 1}},
        {0, {200, 0}, {}},
    };
    // The offset carries over from one case to the next, so each reload has to fit the old offset
    // to shorter content.
    for (const Case& c : cases) {
        rows.count = c.count;
        table->reloadData();
        EXPECT_EQ(table->getContentSize(), c.content) << c.count;
        EXPECT_EQ(visibleIndices(), c.visible) << c.count;
        EXPECT_EQ(table->getUsedCellCount(), c.visible.size());
    }
}

TEST_F(TableViewTest, ATapReportsTheCellAndADragDoesNot) {
    tap(Vec2(150, 230));   // the second row from the top: y 200..250
    tap(Vec2(150, 110));   // the lowest whole row: y 100..150
    // Starts on row 0 but travels 80 units, so no third index may be reported.
    drag(Vec2(150, 280), Vec2(150, 200), 10);
    EXPECT_EQ(rows.touched, (std::vector<std::ptrdiff_t>{1, 3}));
}

TEST_F(TableViewTest, HorizontalTablesLayCellsAlongX) {
    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    // Width is 100 x 200 = 20000; the height is the view's 200, not the cell's 50.
    EXPECT_EQ(table->getContentSize(), Size(20000, 200));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    // Cell 1 starts at x = 200, exactly the right edge of the view, and counts as in sight.
    EXPECT_EQ(visibleIndices(), (std::vector<std::ptrdiff_t>{0, 1}));
    // Top-down: the 50-high cells hug the top of the 200-high container.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 150));
    table->setContentOffset(Vec2(-300, 0));
    // The view now covers x 300 to 500: cell 1 spans 200 to 400 and cell 2 spans 400 to 600.
    EXPECT_EQ(visibleIndices(), (std::vector<std::ptrdiff_t>{1, 2}));
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(400, 150));
}
