/*
 * Checks `ExitDialog`, a panel that slides up from below the screen and starts without children:
 * its motion, the touches and keys that close it, and what `onClick` does for each button tag.
 * Tests that need buttons add them through `addButton`, which routes a click back to the panel the
 * way a caller would. Whether the panel closed is read from the app's dialog list.
 */
#include "ui/ExitDialog.h"

#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "menus/PanelFixture.h"

namespace {

class ExitDialogTest : public paneltest::PanelTest {
protected:
    ExitDialog* openPanel() {
        ExitDialog* panel = ExitDialog::create();
        panel->show();
        return panel;
    }
    bool open() const { return !app->getDialogs().empty(); }
    // A button of `tag` calling the panel's onClick, as a caller adds one.
    static engine::MenuItemLabel* addButton(ExitDialog* panel, int tag) {
        // The item passes itself to `onClick`, which tells buttons apart by tag. The lambda holds
        // a plain pointer to the panel, so the button must not be activated once the panel is
        // gone.
        auto* item = engine::MenuItemLabel::create(engine::Node::create(), [panel](engine::Ref* s) { panel->onClick(s); });
        item->setTag(tag);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(item);
        panel->addChild(menu);
        return item;
    }
};

TEST_F(ExitDialogTest, SlidesUpFromBelowInHalfASecond) {
    ExitDialog* panel = ExitDialog::create();
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, -1200));
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_TRUE(panel->getChildren().empty());
    panel->show();
    EXPECT_EQ(app->getDialogs().back(), panel);
    // Halfway through the time the panel has covered 600 of its 1200.
    stepSeconds(0.25f);
    EXPECT_NEAR(panel->getPositionY(), -600, 1);
    stepSeconds(0.25f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ExitDialogTest, OnlyATouchThatBeginsAndEndsOutsideTheAreaClosesIt) {
    struct Case {
        engine::Vec2 from, to;
        bool closes;
    };
    // The area runs from (15, 303) to (705, 897) with its edges included, so x 14 and 706 are
    // already outside. The last case crosses the whole panel and still closes it: only the two end
    // points count.
    const Case cases[] = {
        {{360, 600}, {360, 600}, false},  // on the panel
        {{360, 600}, {360, 100}, false},  // begins on the panel, ends outside
        {{360, 100}, {360, 600}, false},  // begins outside, ends on the panel
        {{15, 303}, {705, 897}, false},   // the area's corners are inside
        {{360, 100}, {10, 1000}, true},
        {{14, 600}, {706, 600}, true},
    };
    for (const Case& c : cases) {
        openPanel();
        // Waits out the slide, so the touch meets the panel at rest.
        stepSeconds(0.5f);
        touchDown(c.from);
        touchUp(c.to);
        EXPECT_EQ(!open(), c.closes) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        // A panel that stayed open is removed by hand; otherwise the next case would find it still
        // in the list.
        if (open()) app->removeDialog(app->getDialogs().back());
    }
}

TEST_F(ExitDialogTest, BackAndBackspaceCloseIt) {
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Backspace}) {
        openPanel();
        pressKey(key);
        EXPECT_FALSE(open());
    }
}

TEST_F(ExitDialogTest, ButtonTagsCloseAndFinishOrOnlyClose) {
    // A second screen is put on top so that finishing has one to fall back to, and closing can be
    // seen to leave it in place.
    auto* second = menutest::StandInPlayScreen::create();
    app->switchScreen(second);
    ASSERT_EQ(app->getScreens().size(), 2u);

    ExitDialog* panel = openPanel();
    engine::MenuItemLabel* other = addButton(panel, 7);
    EXPECT_EQ(effectsStartedDuring([&] { other->activate(); }), 1);
    EXPECT_TRUE(open()) << "other tags only click";

    engine::MenuItemLabel* close = addButton(panel, ExitDialog::kTagClose);
    close->activate();
    EXPECT_FALSE(open());
    EXPECT_EQ(app->getCurrentScreen(), second);

    panel = openPanel();
    int dismissed = 0;
    panel->setOndissmiss([&dismissed] { ++dismissed; });
    addButton(panel, ExitDialog::kTagFinish)->activate();
    EXPECT_FALSE(open());
    // Gives the change of screen time to complete before the current one is checked.
    stepSeconds(1);
    EXPECT_EQ(app->getCurrentScreen(), screen);
    EXPECT_EQ(dismissed, 0) << "dismiss() runs no call-back";
}

}  // namespace
