// The toast, the busy indicator and each message dialog on a short and on a tall frame: each part
// shows inside the frame, and the wheel stays round through its quarter turns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/Toast.h"
#include "menus/ScreenshotFixture.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "ui/CommonDialog1.h"
#include "ui/Dialog.h"
#include "ui/ExitDialog.h"
#include "ui/Progress.h"

using menutest::childrenOf;

namespace {

class PanelScreenshotTest : public menutest::ScreenshotTest {
protected:
    // A screen with a picture under the panels, and the view scales as the start-up copies them.
    void SetUp() override {
        // The base class has to go first: it sets the frame size, and the scales read from the
        // director below are to be those of that frame.
        ScreenshotTest::SetUp();
        loadResources();
        app->setViewScale(director().getScaleX(), director().getScaleY());
        auto* screen = menutest::StandInPlayScreen::create();
        app->switchScreen(screen);
        // The picture gives the dimming check something bright to compare; over black the ratio
        // would mean nothing.
        screen->getLayer()->addChild(createSpriteAt(21, {360, 600}, false));
    }

    // The bounding box, in pixels, of what differs between two frames inside a design-space box.
    struct Extent {
        int width, height;
    };
    // The minimums start at the far edge and the maximums at the near one, so the first differing
    // pixel sets all four. Unlike changedShare(), this looks at every pixel, since skipping some
    // would blur the edges being measured.
    Extent changedExtent(const engine::Image& a, const engine::Image& b, const engine::Rect& box) const {
        const PixelBox px = pixelBox(a, box);
        int minX = px.x1, maxX = px.x0, minY = px.y1, maxY = px.y0;
        for (int y = px.y0; y < px.y1; ++y) {
            for (int x = px.x0; x < px.x1; ++x) {
                if (!differs(a.pixelAt(x, y), b.pixelAt(x, y))) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        // Both ends are counted, so changes from 100 to 199 give 100. If nothing differs the
        // result is not positive: a box from 10 to 50 gives 10 - 50 + 1 = -39, which fails the
        // width check in expectWheelRound().
        return {maxX - minX + 1, maxY - minY + 1};
    }

    // Call this with the director paused. Each shoot() steps a frame, and a wheel that went on
    // spinning would differ for reasons other than being hidden.
    void expectWheelRound(engine::Sprite* wheel, const std::string& name) {
        const engine::Image with = shoot(name);
        wheel->setVisible(false);
        const engine::Image without = shoot();
        wheel->setVisible(true);
        const Extent extent = changedExtent(with, without, menutest::worldBox(wheel));
        SCOPED_TRACE(name);
        // The ratio below is only worth something on a wheel of some size; this also catches a
        // wheel that did not show at all.
        EXPECT_GT(extent.width, 40);
        // Measured in frame pixels, where the two axes may be scaled differently. A wheel 100 wide
        // and 105 high gives 0.95 and passes; 100 by 107 gives 0.93 and fails.
        EXPECT_NEAR(static_cast<double>(extent.width) / extent.height, 1.0, 0.06);
    }

    // The panel's box, buttons and texts each show.
    void expectDialogShown(BaseDialog* dialog, const std::string& name) {
        // Paused for all the comparisons, so that the frames with and without a part differ in
        // that part alone. The director runs again at the end, ready for the next dialog.
        director().pause();
        const engine::Image shot = shoot(name);
        SCOPED_TRACE(name);
        // The buttons cover part of the box.
        expectShownInFull(childrenOf<engine::Scale9Sprite>(dialog).front(), shot, 0.6, "box");
        for (engine::Menu* menu : childrenOf<engine::Menu>(dialog)) {
            for (engine::MenuItem* button : childrenOf<engine::MenuItem>(menu)) expectShownInFull(button, shot, 0.5, "button");
        }
        for (engine::Label* label : childrenOf<engine::Label>(dialog)) {
            // A title's fixed box is mostly empty around its text.
            expectShownInFull(label, shot, 0.015, label->getString().c_str());
        }
        director().resume();
    }
};

TEST_P(PanelScreenshotTest, ToastsShowTheirBoxAndTextNearTheBottom) {
    const std::string wrapped = "A message long enough to run past six hundred and twenty units, so it wraps inside";
    // The short text and the wrapped one go through the same checks, because the box has to fit
    // one line as well as several.
    for (const std::string& text : {std::string("A short toast"), wrapped}) {
        Toast::show(app, text, 1);
        stepSeconds(0.4f);
        director().pause();
        Toast* toast = childrenOf<Toast>(app).front();
        const engine::Image shot = shoot(text == wrapped ? "toast_wrapped" : "toast");
        expectShownInFull(childrenOf<engine::Scale9Sprite>(toast).front(), shot, 0.7, "box");
        expectShownInFull(childrenOf<engine::Label>(toast).front(), shot, 0.1, "text");
        director().resume();
        // With the 0.4 s above this makes 1.7 s of running time, by which the toast must have
        // removed itself. The next round relies on that, as it takes the first toast it finds.
        stepSeconds(1.3f);
        EXPECT_TRUE(childrenOf<Toast>(app).empty());
    }
}

TEST_P(PanelScreenshotTest, BusyIndicatorDimsTheScreenAndItsWheelStaysRound) {
    // The reference frame is drawn while paused, then the director is resumed so that the
    // indicator can animate.
    director().pause();
    const engine::Image before = shoot();
    director().resume();
    Progress::show(true);
    engine::Sprite* wheel = Progress::mInstance->getSpinner();
    step(2);
    director().pause();
    expectWheelRound(wheel, "wheel");
    const engine::Rect corner{20, 20, 200, 200};
    // The indicator's black at alpha 120 over the dialog stack's own 20 % dimming.
    EXPECT_NEAR(brightness(shoot(), corner) / brightness(before, corner), 0.8 * 135 / 255, 0.05);
    // One pass of the wheel's frames takes 0.36 s and ends in a quarter turn. The frames drawn by
    // the checks are paused and add nothing to that time.
    for (int turn = 1; turn <= 2; ++turn) {
        director().resume();
        stepSeconds(0.36f);
        director().pause();
        // The turn must really have happened before the shape is measured: on a frame scaled
        // unevenly, a quarter turn swaps the wheel axis that needs the correction.
        ASSERT_EQ(wheel->getRotation(), 90 * turn);
        expectWheelRound(wheel, "wheel_turn" + std::to_string(turn));
    }
}

TEST_P(PanelScreenshotTest, MessageDialogsShowTheirBoxButtonsAndTexts) {
    struct Case {
        const char* name;
        std::function<BaseDialog*()> open;
    };
    // Each entry holds a function instead of a dialog, so that a dialog is made only when its turn
    // comes, after the one before has been removed.
    const Case cases[] = {
        {"quit_confirmation", [this] { app->confirmQuit(); return app->getDialogs().back(); }},
        {"common_dialog1", [] { return CommonDialog1::create("Note", "Your progress is saved.", "OK", nullptr); }},
        {"dialog_title", [] { return Dialog::create("Notice", "A message box with a title.", "OK", nullptr); }},
        {"dialog_two", [] { return Dialog::create("", "Two answers, no title.", "Yes", nullptr, "No", nullptr); }},
    };
    for (const Case& c : cases) {
        BaseDialog* dialog = c.open();
        // The quit confirmation is already on the stack, since confirmQuit() opened it. The others
        // have only been created and still need show().
        if (app->getDialogs().empty()) dialog->show();
        step();
        expectDialogShown(dialog, c.name);
        // Emptying the stack matters for the next case, which decides by it whether to call
        // show().
        app->removeDialog(dialog);
    }
}

TEST_P(PanelScreenshotTest, ExitPanelArrivesWhole) {
    ExitDialog* panel = ExitDialog::create();
    // The box is added here, covering the panel's touch area, because expectDialogShown() needs a
    // Scale9Sprite child to measure.
    engine::Scale9Sprite* box = MySprite::createUiScale({15, 15, 10, 10}, img::kBgPopup);
    const engine::Rect area = ExitDialog::kTouchArea;
    box->setContentSize(area.size);
    box->setPosition(area.getMidX(), area.getMidY());
    panel->addChild(box);
    panel->show();
    // Half a second lets the panel arrive before the director is paused; a part still beyond the
    // edge would fail the bounds check.
    stepSeconds(0.5f);
    expectDialogShown(panel, "exit_panel");
}

INSTANTIATE_TEST_SUITE_P(Frames, PanelScreenshotTest, menutest::screenshotFrames(), menutest::screenshotFrameName);

}  // namespace
