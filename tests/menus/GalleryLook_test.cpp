// The gallery's entries as a person sees them, on a short and on a tall frame: one button face
// across the dialogs, text and buttons clear of a dialog's edges, the focused text box the bright
// one, the tapped cell highlighted, the busy wheel on a backing, and a word on how to leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/GalleryEntries.h"
#include "desktop/GalleryScreen.h"
#include "desktop/TableViewDemo.h"
#include "desktop/TextFieldsDemo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableViewCell.h"
#include "menus/ScreenshotFixture.h"
#include "ui/Dialog.h"
#include "ui/Progress.h"
#include "widgets/MultiColumnTableView.h"
#include "widgets/TextFieldLayer.h"

using engine::Image;
using engine::Rect;
using engine::Vec2;
using menutest::childrenOf;
using menutest::worldBox;

namespace {

class GalleryLookTest : public menutest::ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        loadResources();
        app->setViewScale(director().getScaleX(), director().getScaleY());
        app->switchScreen(desktop::GalleryScreen::create());
        step();
    }

    // Opens the gallery entry labelled `label` and lets it arrive; the dialog it opened, if any.
    BaseDialog* open(const std::string& label) {
        const int index = desktop::galleryEntryIndex(label);
        EXPECT_GE(index, 0) << label;
        if (index < 0) return nullptr;
        desktop::galleryEntries()[static_cast<std::size_t>(index)].open();
        stepSeconds(0.6f);
        return app->getDialogs().empty() ? nullptr : app->getDialogs().back();
    }

    Image::Pixel at(const Image& image, Vec2 design) const {
        const int x = std::clamp(static_cast<int>(design.x * director().getScaleX()), 0, image.getWidth() - 1);
        const int y = std::clamp(static_cast<int>((1200 - design.y) * director().getScaleY()), 0, image.getHeight() - 1);
        return image.pixelAt(x, y);
    }
    static int distance(const Image::Pixel& p, const Image::Pixel& q) {
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }

    // The face of a button left of its text, where only the button's own art shows.
    Image::Pixel faceOf(const Image& image, engine::Node* button) const {
        const Rect box = worldBox(button);
        return at(image, {box.getMinX() + box.size.width * 0.1f, box.getMidY()});
    }

    std::vector<engine::MenuItem*> buttonsOf(engine::Node* dialog) const {
        std::vector<engine::MenuItem*> buttons;
        for (engine::Menu* menu : childrenOf<engine::Menu>(dialog)) {
            for (engine::MenuItem* item : childrenOf<engine::MenuItem>(menu)) buttons.push_back(item);
        }
        return buttons;
    }
};

TEST_P(GalleryLookTest, EveryButtonOfTheDialogsWearsTheGallerysButtonFace) {
    director().pause();
    const Image gallery = shoot("gallery");
    director().resume();
    engine::Node* galleryButton = buttonsOf(currentLayer()).front();
    const Image::Pixel face = faceOf(gallery, galleryButton);

    for (const char* entry : {"Quit confirmation", "Message", "Dialog, one button", "Dialog, two buttons", "Exit panel"}) {
        BaseDialog* dialog = open(entry);
        ASSERT_NE(dialog, nullptr) << entry;
        director().pause();
        const Image shot = shoot(entry);
        director().resume();
        const std::vector<engine::MenuItem*> buttons = buttonsOf(dialog);
        ASSERT_FALSE(buttons.empty()) << entry;
        for (engine::MenuItem* button : buttons) EXPECT_LE(distance(faceOf(shot, button), face), 24) << entry;
        app->removeDialog(dialog);
        step();
    }
}

TEST_P(GalleryLookTest, TheOneButtonDialogKeepsItsTextAndItsButtonClearOfItsEdges) {
    auto* dialog = dynamic_cast<Dialog*>(open("Dialog, one button"));
    ASSERT_NE(dialog, nullptr);
    director().pause();
    const Image shot = shoot("dialog_one_button");
    const Rect box = worldBox(childrenOf<engine::Scale9Sprite>(dialog).front());
    const Rect text = worldBox(dialog->getMessageLabel());
    // The message's lines, not its wrapping width, are what shows.
    const engine::Label* message = dialog->getMessageLabel();
    int textWidth = 0;
    for (int line = 0; line < message->getStringNumLines(); ++line) {
        textWidth = std::max(textWidth, message->getLineWidth(static_cast<std::size_t>(line)));
    }
    EXPECT_GE((box.size.width - static_cast<float>(textWidth) * message->getScaleX()) / 2, 60);
    EXPECT_NEAR(text.getMidX(), box.getMidX(), 1);

    // Up from the box's bottom edge, over the box's own fill, to where the button's face begins.
    engine::MenuItem* ok = buttonsOf(dialog).front();
    const float x = worldBox(ok).getMidX();
    const Image::Pixel fill = at(shot, {box.getMinX() + 60, box.getMinY() + 10});
    float faceBottom = box.getMinY() + 4;
    while (faceBottom < box.getMidY() && distance(at(shot, {x, faceBottom}), fill) < 30) faceBottom += 0.5f;
    EXPECT_GE(faceBottom - box.getMinY(), 23);
}

TEST_P(GalleryLookTest, TheFormsBoxesAlignAlikeAndTheFocusedOneIsTheBright) {
    ASSERT_NE(open("Text fields"), nullptr);
    auto* form = dynamic_cast<desktop::TextFieldsDemo*>(app->getDialogs().back());
    ASSERT_NE(form, nullptr);
    const std::vector<TextFieldLayer*> boxes = childrenOf<TextFieldLayer>(form->getChildren().front());
    ASSERT_EQ(boxes.size(), 3u);
    TextFieldLayer *name = boxes[0], *password = boxes[1], *notes = boxes[2];
    ASSERT_FALSE(name->isMulti());
    ASSERT_TRUE(notes->isMulti());
    EXPECT_FLOAT_EQ(name->getTextFieldTTF()->convertToWorldSpace({0, 0}).x,
                    password->getTextFieldTTF()->convertToWorldSpace({0, 0}).x);
    const float gapAbovePassword = name->getPositionY() - (password->getPositionY() + password->getContentSize().height);
    const float gapAboveNotes = password->getPositionY() - (notes->getPositionY() + notes->getContentSize().height);
    EXPECT_FLOAT_EQ(gapAboveNotes, gapAbovePassword);

    // The notes block is filled alike from its top to its bottom rim.
    director().pause();
    const Image unfocused = shoot("form");
    director().resume();
    const Rect block = worldBox(notes);
    const float x = block.getMaxX() - 30;
    const Image::Pixel middle = at(unfocused, {x, block.getMidY()});
    for (const float y : {block.getMinY() + 6, block.getMinY() + block.size.height * 0.25f, block.getMaxY() - 6}) {
        EXPECT_LE(distance(at(unfocused, {x, y}), middle), 6) << y - block.getMinY();
    }

    tap(name->convertToWorldSpace({name->getContentSize().width / 2, name->getContentSize().height / 2}));
    stepSeconds(0.4f);
    director().pause();
    const Image shot = shoot("form_name_focused");
    // The right end of each one-line box, clear of text and placeholder.
    auto rightEnd = [](TextFieldLayer* box) {
        const Rect whole = worldBox(box);
        return Rect(whole.getMinX() + whole.size.width * 0.7f, whole.getMinY() + 10, whole.size.width * 0.25f,
                    whole.size.height - 20);
    };
    EXPECT_GT(brightness(shot, rightEnd(name)), brightness(shot, rightEnd(password)) + 30);
}

TEST_P(GalleryLookTest, ATappedCellStaysHighlightedThroughScrolling) {
    ASSERT_NE(open("Table view"), nullptr);
    auto* demo = dynamic_cast<desktop::TableViewDemo*>(app->getDialogs().back());
    ASSERT_NE(demo, nullptr);
    MultiColumnTableView* table = demo->getTable();
    // A tile's corner, clear of its number.
    auto tileCorner = [table](std::ptrdiff_t index) { return table->cellAtIndex(index)->convertToWorldSpace({14, 14}); };
    tap(table->cellAtIndex(5)->convertToWorldSpace({80, 50}));
    director().pause();
    Image shot = shoot("table_tapped");
    director().resume();
    EXPECT_GT(distance(at(shot, tileCorner(5)), at(shot, tileCorner(4))), 120);

    // Far enough that cell 5's node is reused for others, then back.
    for (const float notches : {-20.0f, 20.0f}) {
        director().getEventDispatcher()->dispatchMouseScroll({360, 600}, {0, notches});
        stepSeconds(1);
    }
    ASSERT_NE(table->cellAtIndex(5), nullptr);
    shot = shoot();
    EXPECT_GT(distance(at(shot, tileCorner(5)), at(shot, tileCorner(4))), 120);
    EXPECT_LE(distance(at(shot, tileCorner(4)), at(shot, tileCorner(6))), 6);
}

TEST_P(GalleryLookTest, TheBusyWheelTurnsOnABacking) {
    open("Busy indicator");
    ASSERT_NE(Progress::mInstance, nullptr);
    engine::Sprite* wheel = Progress::mInstance->getSpinner();
    director().pause();
    const Image with = shoot("busy");
    wheel->setVisible(false);
    const Image without = shoot();
    // Inside the ring of dots, where only a backing can show.
    const Vec2 centre = wheel->getParent()->convertToWorldSpace(wheel->getPosition());
    EXPECT_GT(changedShare(with, without, {centre.x - 12, centre.y - 12, 24, 24}), 0.9);
}

TEST_P(GalleryLookTest, TheGallerySaysHowToLeaveIt) {
    auto* hint = dynamic_cast<engine::Label*>(currentLayer()->getChildByName(desktop::GalleryScreen::kHintName));
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->getString().find("Esc"), std::string::npos);
    EXPECT_NE(hint->getString().find("quits"), std::string::npos);
    // Below the lowest row of buttons, above where toasts show (a box 50 high around y 150), whole
    // inside the frame.
    const int count = static_cast<int>(desktop::galleryEntries().size());
    EXPECT_LT(worldBox(hint).getMaxY(), desktop::GalleryScreen::buttonPosition(count - 1, count).y - 40);
    EXPECT_GT(worldBox(hint).getMinY(), 200);
    director().pause();
    expectShownInFull(hint, shoot("gallery_hint"), 0.05, "hint");
}

INSTANTIATE_TEST_SUITE_P(Frames, GalleryLookTest, menutest::screenshotFrames(), menutest::screenshotFrameName);

}  // namespace
