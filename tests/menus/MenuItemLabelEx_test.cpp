#include <gtest/gtest.h>

#include "engine/ui/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameHarness.h"
#include "ui/MenuItemLabelEx.h"

namespace {

constexpr engine::Vec2 kItemAt{360, 600};
constexpr engine::Vec2 kAway{100, 100};

class MenuItemLabelExTest : public testsupport::DirectorTest {
protected:
    // A 200 x 100 button at kItemAt, resting at (restX, restY).
    void makeButton(float restX = 1, float restY = 1) {
        engine::Node* face = engine::Node::create();
        face->setContentSize({200, 100});
        item = MenuItemLabelEx::create(face, [this](engine::Ref* sender) {
            ++calls;
            EXPECT_EQ(sender, item);
        });
        item->setScale(restX, restY);
        item->setPosition(kItemAt);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        menu->addChild(item);
        scene()->addChild(menu);
    }

    void expectScale(float x, float y) {
        EXPECT_NEAR(item->getScaleX(), x, 1e-4f);
        EXPECT_NEAR(item->getScaleY(), y, 1e-4f);
    }

    MenuItemLabelEx* item = nullptr;
    int calls = 0;
};

TEST_F(MenuItemLabelExTest, GrowsWhilePressedAndSnapsBackOnRelease) {
    makeButton();
    touchDown(kItemAt);
    step(3);  // half of the 0.1 s zoom
    expectScale(1.1f, 1.1f);
    step(3);
    expectScale(1.2f, 1.2f);
    step(10);
    expectScale(1.2f, 1.2f);
    EXPECT_EQ(calls, 0);

    touchUp(kItemAt);
    expectScale(1, 1);  // at once, not after a shrink
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item->getActionByTag(MenuItemLabelEx::kZoomTag), nullptr);
    step(10);
    expectScale(1, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuItemLabelExTest, SlidingOffShrinksAndARePressNeverCompounds) {
    makeButton();
    touchDown(kItemAt);
    step(6);
    expectScale(1.2f, 1.2f);

    touchMove(kAway);  // off the item: shrinks back over 0.1 s
    step(3);
    expectScale(1.1f, 1.1f);

    touchMove(kItemAt);  // back on before the shrink ended: grows from 1.1 to 1.2 x rest
    ASSERT_NE(item->getActionByTag(MenuItemLabelEx::kZoomTag), nullptr);
    step(3);
    expectScale(1.15f, 1.15f);
    step(10);
    expectScale(1.2f, 1.2f);
    EXPECT_FLOAT_EQ(item->getRestScaleX(), 1);

    touchMove(kAway);
    touchUp(kAway);  // released off the item: no call-back
    step(10);
    expectScale(1, 1);
    EXPECT_EQ(calls, 0);
}

// A scale set before the first press (reScaleSprite, or by hand) is the rest scale from then on.
struct RestCase {
    const char* name;
    float x, y;
    friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};
class RestScaleTest : public MenuItemLabelExTest, public testing::WithParamInterface<RestCase> {};

TEST_P(RestScaleTest, ItemRestsAtTheScaleItHadBeforeTheFirstPress) {
    const RestCase rest = GetParam();
    makeButton(rest.x, rest.y);
    touchDown(kItemAt);
    step(10);
    expectScale(rest.x * 1.2f, rest.y * 1.2f);
    touchUp(kItemAt);
    expectScale(rest.x, rest.y);
    EXPECT_EQ(calls, 1);

    touchDown(kItemAt);  // a second press measures from the same rest scale
    step(10);
    expectScale(rest.x * 1.2f, rest.y * 1.2f);
    touchUp(kItemAt);
    expectScale(rest.x, rest.y);
    EXPECT_EQ(calls, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, RestScaleTest,
                         testing::Values(RestCase{"Half", 0.5f, 0.5f}, RestCase{"ReScaledForAShortFrame", 0.8333f, 1.0f}),
                         [](const testing::TestParamInfo<RestCase>& info) { return info.param.name; });

TEST_F(MenuItemLabelExTest, DisabledItemNeitherScalesNorCallsBack) {
    makeButton();
    item->setEnabled(false);
    tap(kItemAt);
    step(10);
    expectScale(1, 1);

    // The item's own guard, whatever the menu delivers.
    item->selected();
    step(10);
    expectScale(1, 1);
    EXPECT_FALSE(item->isSelected());
    item->unselected();
    item->activate();
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 0);

    item->setEnabled(true);
    tap(kItemAt);
    EXPECT_EQ(calls, 1);
}

}  // namespace
