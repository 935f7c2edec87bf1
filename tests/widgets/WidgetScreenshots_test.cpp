// The form and the table drawn offscreen, checked part by part: clipped text, focus frame,
// cursor, the simulated keyboard, cells inside the table's view and none outside it.
#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TableViewDataSource.h"
#include "tests/support/OffscreenFrame.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/MultiColumnTableView.h"

using engine::Image;
using engine::Rect;
using engine::Vec2;
using Pixel = Image::Pixel;

namespace {

constexpr Pixel kBackground{0, 0, 0, 255};
constexpr Pixel kFrameBlue{0, 0, 120, 255};
constexpr Pixel kFocusOrange{255, 160, 0, 255};

class WidgetScreenshotTest : public widgetstest::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        renderer = engine::SdlRenderer::createOffscreen({720, 1200});
        ASSERT_TRUE(renderer);
        setRenderer(renderer.get());
    }
    void TearDown() override { setRenderer(nullptr); }

    Image shoot() { return testsupport::shootFrame(*this, *renderer); }
    static Pixel at(const Image& frame, Vec2 design) { return testsupport::pixelAtDesign(frame, design); }
    // Pixels in `area` (design units) brighter than any frame colour: text or cursor.
    static int brightPixels(const Image& frame, const Rect& area) {
        int count = 0;
        for (float y = area.getMinY(); y < area.getMaxY(); ++y) {
            for (float x = area.getMinX(); x < area.getMaxX(); ++x) {
                const Pixel p = at(frame, {x, y});
                count += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

// 200 cells of 160 x 100, each a solid colour: red in even columns, green in odd ones.
class ColouredCells : public engine::TableViewDataSource {
public:
    engine::Size cellSizeForTable(engine::TableView*) override { return {160, 100}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::ptrdiff_t index) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            cell->addChild(engine::LayerColor::create({0, 0, 0, 255}, 160, 100));
        }
        cell->getChildren().front()->setColor(index % 2 == 0 ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 255, 0});
        return cell;
    }
    std::ptrdiff_t numberOfCellsInTableView(engine::TableView*) override { return 200; }
};

}  // namespace

TEST_F(WidgetScreenshotTest, FormShowsClippedTextTheFocusFrameAndTheCursor) {
    TextFieldLayer* focused = addBox(lineBox(300, engine::TextHAlignment::Left), {100, 800});
    TextFieldLayer* other = addBox(lineBox(300, engine::TextHAlignment::Left), {100, 650});
    TextFieldManager* manager = TextFieldManager::create(root);
    manager->addTextField(focused);
    manager->addTextField(other);
    manager->onTouch(focused->convertToWorldSpace({150, 20}));
    type("a text far wider than its box, whose end stays in view");
    stepSeconds(0.3f);  // the keyboard is up
    const Image shot = shoot();

    const float boxTop = 800 + focused->getContentSize().height;
    const float textBottom = 800 + focused->getScrollView()->getPositionY();
    const float textTop = textBottom + focused->getScrollView()->getViewSize().height;
    // The focus frame on the focused box, the plain frame on the other.
    EXPECT_EQ(at(shot, {103, 803}), kFocusOrange);
    EXPECT_EQ(at(shot, {396, boxTop - 3}), kFocusOrange);
    EXPECT_EQ(at(shot, {103, 653}), kFrameBlue);
    // Text inside the clip, none in the 20-unit margins it would spill into.
    EXPECT_GT(brightPixels(shot, Rect(120, textBottom, 260, textTop - textBottom)), 50);
    EXPECT_EQ(brightPixels(shot, Rect(101, textBottom, 18, textTop - textBottom)), 0);
    EXPECT_EQ(brightPixels(shot, Rect(384, textBottom, 15, textTop - textBottom)), 0);
    // The cursor, solid while typing, just after the clip's right edge.
    EXPECT_GT(brightPixels(shot, Rect(381, textBottom + 2, 2, textTop - textBottom - 4)), 0);
    // The simulated keyboard darkens the lower 480 units.
    EXPECT_NE(at(shot, {360, 240}), kBackground);
    EXPECT_EQ(at(shot, {360, 500}), kBackground);
    manager->requestRelease();
}

// Nothing under the keyboard shows through it, so no one taps what only seems to be there.
TEST_F(WidgetScreenshotTest, TheKeyboardHidesWhatItCovers) {
    TextFieldLayer* covered = addBox(blockBox({600, 300}), {60, 100});
    TextFieldLayer* focused = addBox(lineBox(300, engine::TextHAlignment::Left), {100, 800});
    focused->getTextFieldTTF()->attachWithIME();
    stepSeconds(0.3f);
    const Image with = shoot();
    covered->setVisible(false);
    const Image without = shoot();
    int differing = 0;
    for (float y = 100; y < 400; y += 4) {
        for (float x = 60; x < 660; x += 4) differing += at(with, {x, y}) == at(without, {x, y}) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WidgetScreenshotTest, TableShowsItsGridInsideItsViewOnly) {
    ColouredCells cells;
    MultiColumnTableView* table = MultiColumnTableView::create(&cells, {720, 400});
    table->setPosition(0, 400);
    scene()->addChild(table);
    table->reloadData();
    Image shot = shoot();
    // Row 0 under the view's top (800): columns centred in 180-unit pitches.
    EXPECT_EQ(at(shot, {90, 750}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(shot, {270, 750}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at(shot, {5, 750}), kBackground);  // the 10-unit gap before the first column
    // Row 4 begins below the view: clipped away.
    EXPECT_EQ(at(shot, {90, 395}), kBackground);
    EXPECT_EQ(at(shot, {90, 805}), kBackground);

    table->setContentOffset(table->getContentOffset() + Vec2(0, 50));  // half a row up
    shot = shoot();
    EXPECT_EQ(at(shot, {90, 402}), (Pixel{255, 0, 0, 255}));  // row 4 peeks in
    EXPECT_EQ(at(shot, {90, 398}), kBackground);
}
