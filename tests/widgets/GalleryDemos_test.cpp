// The gallery's two widget entries opened as the gallery opens them, then used as a person would:
// focus a box, type, close with the back key; scroll the table by wheel and drag, tap a cell.
#include <gtest/gtest.h>

#include <string>

#include "app/AppManager.h"
#include "desktop/GalleryEntries.h"
#include "desktop/TableViewDemo.h"
#include "desktop/TextFieldsDemo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/IMEDispatcher.h"
#include "engine/host/HostInput.h"
#include "tests/support/GameHarness.h"
#include "widgets/MultiColumnTableView.h"
#include "widgets/TextFieldLayer.h"

namespace {

class GalleryDemosTest : public testsupport::DirectorTest {
protected:
    GalleryDemosTest() { runScene(AppManager::getInstance()); }
    ~GalleryDemosTest() override { director().reset(); }

    template <class Dialog>
    Dialog* open(const std::string& label) {
        const int index = desktop::galleryEntryIndex(label);
        EXPECT_GE(index, 0) << label;
        if (index < 0) return nullptr;
        desktop::galleryEntries()[static_cast<std::size_t>(index)].open();
        step();
        const auto& dialogs = AppManager::getInstance()->getDialogs();
        return dialogs.empty() ? nullptr : dynamic_cast<Dialog*>(dialogs.back());
    }
    static engine::IMEDispatcher& ime() { return engine::IMEDispatcher::getInstance(); }
};

}  // namespace

TEST_F(GalleryDemosTest, TheFormTakesTypingAndSlidesItsNotesAboveTheKeyboard) {
    desktop::TextFieldsDemo* form = open<desktop::TextFieldsDemo>("Text fields");
    ASSERT_NE(form, nullptr);
    TextFieldLayer* notes = nullptr;
    for (engine::Node* node : form->getChildren().front()->getChildren()) {
        auto* box = dynamic_cast<TextFieldLayer*>(node);
        if (box && box->isMulti()) notes = box;
    }
    ASSERT_NE(notes, nullptr);
    tap(notes->convertToWorldSpace({200, 100}));
    ASSERT_EQ(ime().getAttachedDelegate(), notes->getTextFieldTTF());
    stepSeconds(0.3f);
    // Its lower edge now sits on the keyboard's top.
    EXPECT_NEAR(notes->convertToWorldSpace({0, 0}).y, 480, 0.5f);
    const std::string typed = "Hello";
    ime().dispatchInsertText(typed.data(), typed.size());
    // Backspace as the desktop delivers it: deletes, and does not close the form.
    engine::HostInput keys;
    keys.key(engine::KeyCode::Backspace, true);
    keys.key(engine::KeyCode::Backspace, false);
    EXPECT_EQ(notes->getTextFieldTTF()->getString(), "Hell");
    EXPECT_EQ(AppManager::getInstance()->getDialogs().size(), 1u);

    // The back key closes the keyboard first and keeps what was typed; then it closes the form.
    pressKey(engine::KeyCode::Back);
    step();
    EXPECT_EQ(AppManager::getInstance()->getDialogs().size(), 1u);
    EXPECT_EQ(ime().getAttachedDelegate(), nullptr);
    EXPECT_EQ(notes->getTextFieldTTF()->getString(), "Hell");
    pressKey(engine::KeyCode::Back);
    step();
    EXPECT_TRUE(AppManager::getInstance()->getDialogs().empty());
}

TEST_F(GalleryDemosTest, TheTableScrollsByWheelAndDragAndNamesATappedCell) {
    desktop::TableViewDemo* demo = open<desktop::TableViewDemo>("Table view");
    ASSERT_NE(demo, nullptr);
    MultiColumnTableView* table = demo->getTable();
    EXPECT_EQ(table->getColCount(), 4u);
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    const float top = table->getContentOffset().y;

    director().getEventDispatcher()->dispatchMouseScroll({360, 600}, {0, -2});
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + 2 * engine::ScrollView::kWheelStep);
    drag({360, 500}, {360, 800}, 10);
    stepSeconds(2);
    EXPECT_GT(table->getContentOffset().y, top + 2 * engine::ScrollView::kWheelStep + 250);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);  // scrolled out and reused

    // The first cell wholly in sight, in the 900-high view at y 120.
    for (std::ptrdiff_t i = 0; i < desktop::TableViewDemo::kCellCount; ++i) {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        if (!cell || cell->convertToWorldSpace({0, 100}).y > 1020) continue;
        tap(cell->convertToWorldSpace({80, 50}));
        EXPECT_TRUE(log.contains("Gallery: Cell " + std::to_string(i + 1) + " tapped"));
        break;
    }
    EXPECT_TRUE(log.contains("Gallery: Cell "));
}
