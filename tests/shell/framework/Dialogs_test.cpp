/*
 * Checks how dialogs stacked over a screen pass input control along. Showing a dialog takes
 * control from the layer below, and closing it gives control back to whatever is then on top,
 * while all open dialogs share one dimming rectangle in the scene. The tests vary the way a dialog
 * goes away: dismiss, removeDialog, the back key, or a screen switch underneath it.
 */
#include <gtest/gtest.h>

#include "framework/BaseDialog.h"
#include "shell/framework/ShellFixture.h"

using shelltest::RecordingScreen;
using shelltest::ShellTest;

namespace {

// Looks at direct children of the scene only; each comparison adds 0 or 1 to the sum.
int dimCount(engine::Node* scene) {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += child->getTag() == BaseAppManager::kDimTag;
    return n;
}

// The base constructor has already made AppManager the running scene, so the screen can be
// switched in here and holds control when a test starts.
class DialogTest : public ShellTest {
protected:
    DialogTest() {
        screen = makeScreen("A");
        app->switchScreen(screen);
    }
    RecordingScreen* screen = nullptr;
};

}  // namespace

TEST_F(DialogTest, TwoDialogsHandControlDownAndBackWithOneDimmingRectangle) {
    BaseDialog* first = BaseDialog::create();
    BaseDialog* second = BaseDialog::create();
    first->show();
    EXPECT_FALSE(screen->isEnableControl());
    EXPECT_FALSE(screen->hasTouchListener());
    EXPECT_TRUE(first->hasTouchListener());
    EXPECT_EQ(first->getLocalZOrder(), BaseAppManager::kDialogZ);
    second->show();
    // The count stays at 1 with two dialogs open, and falls to 0 only when the last one closes.
    EXPECT_EQ(dimCount(app), 1);
    EXPECT_FALSE(first->hasTouchListener());
    EXPECT_FALSE(first->isKeyHandlingOn());
    EXPECT_EQ(app->getTopLayer(), second);

    second->dismiss();
    EXPECT_TRUE(first->hasTouchListener());
    EXPECT_EQ(app->getTopLayer(), first);
    EXPECT_EQ(dimCount(app), 1);

    first->dismiss();
    EXPECT_EQ(dimCount(app), 0);
    EXPECT_TRUE(screen->isEnableControl());
    EXPECT_EQ(app->getTopLayer(), screen->getLayer());
}

TEST_F(DialogTest, ClosingALowerDialogLeavesControlWithTheTopOne) {
    BaseDialog* first = BaseDialog::create();
    BaseDialog* second = BaseDialog::create();
    first->show();
    second->show();
    // Control is not handed down here, because the closed dialog was not the top one.
    app->removeDialog(first);
    EXPECT_EQ(app->getDialogs().size(), 1u);
    EXPECT_EQ(app->getTopLayer(), second);
    EXPECT_TRUE(second->hasTouchListener());
    EXPECT_FALSE(screen->isEnableControl());
}

TEST_F(DialogTest, BackKeyRules) {
    int dismissed = 0;
    BaseDialog* dialog = BaseDialog::create();
    // The counter tells the two ways of closing apart: one runs this call-back, the other does
    // not.
    dialog->setOndissmiss([&] { ++dismissed; });
    dialog->show();

    // The stack's own rule closes a cancellable dialog without its call-back.
    app->onBackPress();
    EXPECT_EQ(dismissed, 0);
    EXPECT_FALSE(app->isShowpop());

    // The dialog's key handler goes through dismiss(), with the call-back, and control comes back.
    dialog = BaseDialog::create();
    dialog->setOndissmiss([&] { ++dismissed; });
    dialog->show();
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(app->isShowpop());
    EXPECT_TRUE(screen->isEnableControl());

    // A dialog that cannot be cancelled ignores both.
    dialog = BaseDialog::create();
    dialog->setIscancel(false);
    dialog->show();
    pressKey(engine::KeyCode::Back);
    app->onBackPress();
    EXPECT_TRUE(app->isShowpop());
}

TEST_F(DialogTest, DialogClaimsTouchesSoTheScreenBelowSeesNone) {
    tap({10, 10});
    EXPECT_EQ(screen->touches, 1);
    BaseDialog::create()->show();
    // The screen's count stays at 1, since the dialog takes this second touch.
    tap({10, 10});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(DialogTest, ForwardSwitchWhileADialogIsOpenGivesTheNewScreenControl) {
    BaseDialog* dialog = BaseDialog::create();
    dialog->show();
    RecordingScreen* next = makeScreen("B");
    app->switchScreenWithAni(next);
    // Fifteen frames are the whole quarter-second slide, after which the new screen gets control
    // even though the dialog was open when it began.
    step(15);
    EXPECT_EQ(app->getTopLayer(), next->getLayer());
    EXPECT_TRUE(next->isEnableControl());
    // A late dismiss must not take control from the new screen, and must leave no dimming
    // rectangle behind.
    dialog->dismiss();
    EXPECT_TRUE(next->isEnableControl());
    EXPECT_EQ(dimCount(app), 0);
}
