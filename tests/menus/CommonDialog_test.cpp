/*
 * Checks the one- and two-button message dialogs: their layout, the ways they close and their
 * static instance pointers. Tests show a dialog, find its parts by walking its children, and send
 * taps or keys at design positions, where the box is centred on (360, 600). Whether it closed is
 * read from the app's dialog list, and which action ran from the `left` and `right` counters,
 * which keep adding up within a test.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "menus/PanelFixture.h"
#include "resources/Res.h"
#include "ui/CommonDialog1.h"
#include "ui/CommonDialog2.h"

using menutest::childrenOf;
using menutest::worldPosition;

namespace {

class CommonDialogTest : public paneltest::PanelTest {
protected:
    CommonDialog2* openTwo() {
        CommonDialog2* dialog = CommonDialog2::create(
            "Title", "One line", "Yes", [this](engine::Ref*) { ++left; }, "No", [this](engine::Ref*) { ++right; });
        dialog->show();
        return dialog;
    }
    // Takes the first menu of the dialog, so it needs a dialog that has one. The tests rely on
    // child order: index 0 is the left button, index 1 the right.
    static std::vector<engine::MenuItemLabel*> buttons(CommonDialogBase* dialog) {
        return childrenOf<engine::MenuItemLabel>(childrenOf<engine::Menu>(dialog).front());
    }
    // Finds a label by its exact text and gives nullptr when none matches, so callers check the
    // result before using it.
    static engine::Label* labelReading(CommonDialogBase* dialog, const std::string& text) {
        for (engine::Label* label : childrenOf<engine::Label>(dialog)) {
            if (label->getString() == text) return label;
        }
        return nullptr;
    }
    bool open() const { return !app->getDialogs().empty(); }

    int left = 0, right = 0;
};

TEST_F(CommonDialogTest, TwoButtonBoxIsSizedToItsMessage) {
    CommonDialog2* dialog = openTwo();
    EXPECT_EQ(CommonDialog2::mInstance, dialog);
    engine::Label* message = labelReading(dialog, "One line");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getDimensions().width, 540);
    EXPECT_EQ(message->getStringNumLines(), 1);
    EXPECT_EQ(message->getLocalZOrder(), 1);
    // The font decides the exact line height, so it is measured here and the expected positions
    // are built from it; the cast drops any fraction.
    const int m = static_cast<int>(message->getContentSize().height);
    EXPECT_NEAR(m, 35, 10) << "one line of size 30";

    // With a message 35 high, the box is 305 high and its bottom is 600 - 152 = 448, as the
    // integer division drops the half.
    const int height = m + 270;
    const int bottom = 600 - height / 2;
    EXPECT_EQ(dialog->getBoxWidth(), 600);
    EXPECT_EQ(dialog->getBoxHeight(), height);
    engine::Scale9Sprite* box = childrenOf<engine::Scale9Sprite>(dialog).front();
    EXPECT_EQ(box->getContentSize(), engine::Size(600, static_cast<float>(height)));
    EXPECT_EQ(box->getPosition(), engine::Vec2(360, 600));

    // For the same 35, the message's centre is at 448 + 35 + 17 + 100 = 600, the separator at 653
    // and the title 50 above that, at 703.
    EXPECT_EQ(message->getPosition(), engine::Vec2(360, static_cast<float>(bottom + 35 + m / 2 + 100)));
    engine::Label* title = labelReading(dialog, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Vec2(360, static_cast<float>(bottom + 100 + m + 70 + 50)));
    EXPECT_EQ(title->getOutlineWidth(), 1);
    engine::LayerColor* separator = childrenOf<engine::LayerColor>(dialog).front();
    EXPECT_EQ(separator->getPosition(), engine::Vec2(100, static_cast<float>(bottom + 100 + m + 70)));
    EXPECT_EQ(separator->getContentSize(), engine::Size(540, 1.5f));

    std::vector<engine::MenuItemLabel*> items = buttons(dialog);
    ASSERT_EQ(items.size(), 2u);
    // The two buttons stand 105 either side of the centre line at 360.
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(255, static_cast<float>(bottom + 60)));
    EXPECT_EQ(items[1]->getPosition(), engine::Vec2(465, static_cast<float>(bottom + 60)));
    EXPECT_EQ(items[0]->getLabel()->getContentSize(), engine::Size(180, 80));
}

TEST_F(CommonDialogTest, EachButtonClicksThroughTheEffectVolumeRunsItsActionAndCloses) {
    ASSERT_FALSE(app->soundIsPlay());  // the sound switch is not asked
    for (int index : {0, 1}) {
        CommonDialog2* dialog = openTwo();
        // The position is read before the tap, because the tap closes the dialog that owns the
        // button.
        const engine::Vec2 at = worldPosition(buttons(dialog)[index]);
        EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 1);
        EXPECT_FALSE(open());
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // With the effect volume at 0 no effect starts, yet the action still runs: `left` goes from 1
    // to 2.
    app->setValueE(0);
    CommonDialog2* dialog = openTwo();
    const engine::Vec2 at = worldPosition(buttons(dialog)[0]);
    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 0);
    EXPECT_EQ(left, 2);
}

TEST_F(CommonDialogTest, AnOutsideTapClosesItWithoutEitherActionUnlessNotCancellable) {
    CommonDialog2* dialog = openTwo();
    EXPECT_EQ(effectsStartedDuring([&] { tap({30, 100}); }), 1);
    EXPECT_FALSE(open());
    EXPECT_EQ(left + right, 0);

    dialog = openTwo();
    // Both ends of a touch must lie outside the area to close the dialog, so this one, which only
    // begins there, leaves it open.
    touchDown({30, 100});
    touchUp({360, 600});  // ends inside the area
    EXPECT_TRUE(open());
    tap({360, 820});  // inside the area, off the box: not claimed
    EXPECT_TRUE(open());

    // The same tap that closed the first dialog now does nothing, which pins the difference on the
    // flag alone.
    dialog->setIscancel(false);
    tap({30, 100});
    EXPECT_TRUE(open());
    EXPECT_EQ(left + right, 0);
}

TEST_F(CommonDialogTest, BackAndBackspaceCloseItWithAClickUnlessNotCancellable) {
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Backspace}) {
        CommonDialog2* dialog = openTwo();
        // One dialog gets the key twice, first with cancelling off and then on, so only the flag
        // can explain the second result.
        dialog->setIscancel(false);
        pressKey(key);
        EXPECT_TRUE(open());
        dialog->setIscancel(true);
        EXPECT_EQ(effectsStartedDuring([&] { pressKey(key); }), 1);
        EXPECT_FALSE(open());
    }
    EXPECT_EQ(left + right, 0);
}

TEST_F(CommonDialogTest, InstancePointersAreClearedWhenTheDialogLeaves) {
    openTwo();
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(CommonDialog2::mInstance, nullptr);

    int ok = 0;
    // The one-button dialog keeps its own static pointer, which is cleared on closing by its
    // button just as the other's is on closing by key.
    CommonDialog1* one = CommonDialog1::create("Note", "Done", "OK", [&ok](engine::Ref*) { ++ok; });
    one->show();
    EXPECT_EQ(CommonDialog1::mInstance, one);
    tap(worldPosition(buttons(one).front()));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(open());
    EXPECT_EQ(CommonDialog1::mInstance, nullptr);
}

TEST_F(CommonDialogTest, OneButtonDialogCentresAWiderAcceptButton) {
    // No action is given here, so the test closes the dialog by an outside tap and leaves the
    // button alone.
    CommonDialog1* dialog = CommonDialog1::create("Note", "Done", "OK", nullptr);
    dialog->show();
    std::vector<engine::MenuItemLabel*> items = buttons(dialog);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(360, static_cast<float>(dialog->getBottom() + 60)));
    EXPECT_EQ(items[0]->getLabel()->getContentSize(), engine::Size(200, 80));
    engine::Label* text = childrenOf<engine::Label>(items[0]->getLabel()).front();
    // (100, 40) is the middle of the 200 by 80 button, in the button's own coordinates.
    EXPECT_EQ(text->getPosition(), engine::Vec2(100, 40));
    tap({30, 100});
    EXPECT_FALSE(open());
}

TEST_F(CommonDialogTest, QuitConfirmationAsksWithTheStringTableAndItsLeftButtonQuits) {
    app->confirmQuit();
    CommonDialog2* dialog = CommonDialog2::mInstance;
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(labelReading(dialog, "Thoát"), nullptr);
    EXPECT_NE(labelReading(dialog, "Bạn có muốn thoát?"), nullptr);
    std::vector<engine::MenuItemLabel*> items = buttons(dialog);
    const Res* res = Res::getInstance();
    EXPECT_EQ(childrenOf<engine::Label>(items[0]->getLabel()).front()->getString(), res->getString(9));
    EXPECT_EQ(childrenOf<engine::Label>(items[1]->getLabel()).front()->getString(), res->getString(10));

    // The right button goes first, since the left one ends the director and nothing could be asked
    // after it.
    tap(worldPosition(items[1]));
    EXPECT_FALSE(open());
    EXPECT_FALSE(director().isEnded());

    app->confirmQuit();
    // The first dialog has closed, so the new one is fetched again through the instance pointer
    // instead of the old variable.
    tap(worldPosition(buttons(CommonDialog2::mInstance)[0]));
    EXPECT_TRUE(director().isEnded());
}

}  // namespace
