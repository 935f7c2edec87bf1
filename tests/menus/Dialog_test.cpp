/*
 * Checks `Dialog`, the message box with an optional title and one or two buttons: its measured
 * layout, its callbacks and the ways it can be cancelled. The open helpers wire each button to
 * `record` with its own number, so `calls` tells which buttons ran and in what order. The layout
 * tests read the message's real height first and derive the other positions from it, because that
 * height depends on the font.
 */
#include "ui/Dialog.h"

#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "menus/PanelFixture.h"

using menutest::childrenOf;
using menutest::worldPosition;

namespace {

class DialogTest : public paneltest::PanelTest {
protected:
    // The single button records 2, while the two-button form records 1 for left and 3 for right,
    // so no two kinds of button can be confused.
    Dialog* openOne(const std::string& title) {
        Dialog* dialog = Dialog::create(title, "A message", "OK", [this](engine::Ref* d) { record(d, 2); });
        dialog->show();
        return dialog;
    }
    Dialog* openTwo(const std::string& title) {
        Dialog* dialog = Dialog::create(
            title, "A message", "Yes", [this](engine::Ref* d) { record(d, 1); }, "No", [this](engine::Ref* d) { record(d, 3); });
        dialog->show();
        return dialog;
    }
    // Comparing with the last open dialog also fixes the order: the callback has to run while the
    // dialog is still in the list, before it is removed.
    void record(engine::Ref* argument, int tag) {
        calls.push_back(tag);
        EXPECT_EQ(argument, app->getDialogs().back()) << "the dialog is the argument";
    }
    static std::vector<engine::MenuItemSprite*> buttons(Dialog* dialog) {
        return childrenOf<engine::MenuItemSprite>(dialog->getMenu());
    }
    bool open() const { return !app->getDialogs().empty(); }

    std::vector<int> calls;
};

TEST_F(DialogTest, WithoutATitleItIsTenPlusMessagePlus130HighAndCentred) {
    Dialog* dialog = openOne("");
    engine::Label* message = dialog->getMessageLabel();
    // For a message 40 high the dialog is 180 high and sits at y 600 - 90 = 510; at x 40 and 640
    // wide it is centred on 360.
    const float m = message->getContentSize().height;
    const float height = 10 + m + 130;
    EXPECT_EQ(dialog->getTitleLabel(), nullptr);
    EXPECT_EQ(dialog->getSeparator(), nullptr);
    EXPECT_EQ(dialog->getContentSize(), engine::Size(640, height));
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(40, 600 - height / 2));
    EXPECT_EQ(message->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(message->getDimensions().width, 610);
    // The anchor is the middle of the top edge, so this y is where the text begins, 30 below the
    // dialog's top, however many lines follow.
    EXPECT_EQ(message->getPosition(), engine::Vec2(320, height - 30));

    engine::Scale9Sprite* box = childrenOf<engine::Scale9Sprite>(dialog).front();
    EXPECT_EQ(box->getContentSize(), engine::Size(640, height));
    EXPECT_EQ(box->getPosition(), engine::Vec2(320, height / 2));

    std::vector<engine::MenuItemSprite*> items = buttons(dialog);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getTag(), Dialog::kTagSingle);
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(320, 55));
    EXPECT_EQ(items[0]->getContentSize(), engine::Size(200, 70));
}

TEST_F(DialogTest, TitleSitsOverASeparatorAndTheMessage) {
    Dialog* dialog = openOne("Heading");
    const float m = dialog->getMessageLabel()->getContentSize().height;
    // A title takes 80 at the top where the plain form has 10. With a message 40 high that gives
    // 250: title at 210, separator at 170, top of the message at 150.
    const float height = 80 + m + 130;
    EXPECT_EQ(dialog->getContentSize(), engine::Size(640, height));
    engine::Label* title = dialog->getTitleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getDimensions(), engine::Size(610, 60));
    EXPECT_EQ(title->getTextColor(), engine::Color4B(19, 117, 207, 255));
    EXPECT_EQ(title->getPosition(), engine::Vec2(320, height - 40));
    EXPECT_EQ(dialog->getMessageLabel()->getPosition(), engine::Vec2(320, height - 100));
    engine::Sprite* separator = dialog->getSeparator();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->getTextureRect(), engine::Rect(5, 15, 20, 1));
    // The separator is a strip 20 wide cut from its texture and stretched 31.8 times to span 636.
    EXPECT_FLOAT_EQ(separator->getScaleX(), 636.0f / 20);
    EXPECT_EQ(separator->getPosition(), engine::Vec2(320, height - 80));
}

TEST_F(DialogTest, TwoButtonsRunTheirOwnCallBacksWithTheDialogAndClose) {
    for (int index : {0, 1}) {
        Dialog* dialog = openTwo("");
        std::vector<engine::MenuItemSprite*> items = buttons(dialog);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->getTag(), Dialog::kTagLeft);
        EXPECT_EQ(items[0]->getPosition(), engine::Vec2(210, 55));
        EXPECT_EQ(items[1]->getTag(), Dialog::kTagRight);
        EXPECT_EQ(items[1]->getPosition(), engine::Vec2(430, 55));
        tap(worldPosition(items[index]));
        EXPECT_FALSE(open());
    }
    // `calls` gathers over both rounds of the loop: left gives 1, then right gives 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    Dialog* single = openOne("");
    tap(worldPosition(buttons(single).front()));
    EXPECT_EQ(calls.back(), 2);
    EXPECT_FALSE(open());
}

TEST_F(DialogTest, OutsideTouchAndBackKeyCloseItWhileCancellable) {
    Dialog* dialog = openOne("");
    tap({100, 600});  // on the box, beside the button
    EXPECT_TRUE(open());
    // Unlike the tap before it, this lands outside the box, whose left edge is at x 40, and the
    // touch-down alone is enough to close.
    touchDown({20, 600});  // just left of the box: closed at once
    EXPECT_FALSE(open());
    // Lifts the finger so that the next dialog does not open with a touch still held.
    touchUp({20, 600});

    dialog = openOne("");
    pressKey(engine::KeyCode::Backspace);
    EXPECT_TRUE(open()) << "backspace is not its key";
    pressKey(engine::KeyCode::Back);
    EXPECT_FALSE(open());

    dialog = openOne("");
    dialog->setCancelAble(false);
    tap({20, 600});
    pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(open());
    // Cancelling is switched back on after hiding, so being hidden is the only thing left that can
    // stop the touch.
    dialog->setVisible(false);
    dialog->setCancelAble(true);
    tap({20, 600});
    EXPECT_TRUE(open()) << "a hidden dialog ignores outside touches";
    // Neither closing by touch nor by key runs the button's callback.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
