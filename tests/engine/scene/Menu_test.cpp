/*
 * Drives menus with simulated touches and checks which item is selected, unselected and activated,
 * in what order, and which touches reach a listener underneath. Recording items append the menu's
 * calls to a log kept by the fixture, and the tests compare that log as a whole, so an extra call
 * fails as surely as a missing one. Label and sprite items are then tested for how they show their
 * state, the label by a zoom that advances only as frames are stepped.
 */
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// An item that records the menu's calls.
class RecordingItem : public MenuItem {
public:
    // The item keeps a reference to `log`, which therefore has to outlive it.
    static RecordingItem* create(std::vector<std::string>& log, std::string name) {
        auto* item = new RecordingItem(log, std::move(name));
        // The callback captures the item as a plain pointer: the item owns the callback, and a
        // counted reference would keep the item alive for ever.
        item->initWithCallback([item](Ref*) { item->_log.push_back(item->_name + ".callback"); });
        item->setContentSize({100, 50});
        item->autorelease();
        return item;
    }
    void selected() override {
        MenuItem::selected();
        _log.push_back(_name + ".selected");
    }
    void unselected() override {
        MenuItem::unselected();
        _log.push_back(_name + ".unselected");
    }
    // Logs before calling the base, because the base runs the callback; this puts ".activate"
    // ahead of ".callback" in the log.
    void activate() override {
        _log.push_back(_name + ".activate");
        MenuItem::activate();
    }

private:
    RecordingItem(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<std::string>& _log;
    std::string _name;
};

// A bare node with nothing but a size serves as label or image, so no font or texture is needed.
Node* boxOf(float width, float height) {
    auto* node = Node::create();
    node->setContentSize({width, height});
    return node;
}

class MenuTest : public testsupport::DirectorTest {
protected:
    std::vector<std::string> events;
    Menu* menu = nullptr;
    RecordingItem* left = nullptr;
    RecordingItem* right = nullptr;

    void SetUp() override {
        left = RecordingItem::create(events, "left");
        right = RecordingItem::create(events, "right");
        left->setPosition(200, 300);   // covers 150..250 x 275..325
        right->setPosition(400, 300);  // covers 350..450 x 275..325
        menu = Menu::create(left, right);
        // With the menu at the origin, item positions equal the touch coordinates used in the
        // tests.
        menu->setPosition(0, 0);
        scene()->addChild(menu);
    }
    // The items refer to `events`, which is destroyed before the base fixture, so they leave the
    // scene while it still exists.
    void TearDown() override { scene()->removeAllChildren(); }
};

}  // namespace

TEST_F(MenuTest, ReleaseOnAnItemUnselectsThenActivates) {
    tap({210, 310});
    // The item is back in its normal state before its callback runs.
    EXPECT_EQ(events, (std::vector<std::string>{"left.selected", "left.unselected", "left.activate", "left.callback"}));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, MovingOffAndOntoItemsMovesTheSelection) {
    touchDown({200, 300});
    // x = 300 lies in the gap between 250 and 350, so the left item is unselected and nothing
    // takes its place.
    touchMove({300, 300});  // between the items
    touchMove({400, 300});
    touchUp({400, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"left.selected", "left.unselected", "right.selected", "right.unselected",
                                                "right.activate", "right.callback"}));

    // Released off every item: nothing is activated.
    events.clear();
    drag({200, 300}, {600, 600}, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"left.selected", "left.unselected"}));
}

TEST_F(MenuTest, DisabledHiddenOrMissedMenusLetTheTouchThrough) {
    int below = 0;
    auto* under = Layer::create();
    // Below the menu in z order, so its listener hears only the touches that the menu does not
    // claim.
    scene()->addChild(under, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch, then claims it by returning true.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++below, true; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);

    tap({200, 300});  // claimed and swallowed by the menu
    EXPECT_EQ(below, 0);
    tap({600, 900});  // on no item
    EXPECT_EQ(below, 1);

    events.clear();
    menu->setEnabled(false);
    tap({200, 300});
    menu->setEnabled(true);
    // The parent is the scene, which also holds `under`. That listener still hears the tap, so it
    // is the menu that checks its ancestors' visibility.
    menu->getParent()->setVisible(false);  // a hidden ancestor
    tap({200, 300});
    menu->getParent()->setVisible(true);
    left->setEnabled(false);
    tap({200, 300});
    EXPECT_TRUE(events.empty());
    // One from the tap that missed the items, and one each from the disabled menu, the hidden
    // scene and the disabled item.
    EXPECT_EQ(below, 4);
}

TEST_F(MenuTest, TheTopmostOverlappingItemWins) {
    // The right item now covers x 170..270 and the left one 150..250, so a tap at 235 is inside
    // both.
    right->setPosition(220, 300);  // overlaps `left`, added after it
    tap({235, 300});
    EXPECT_EQ(events.front(), "right.selected");
    events.clear();
    left->setLocalZOrder(1);
    tap({235, 300});
    EXPECT_EQ(events.front(), "left.selected");
}

TEST_F(MenuTest, AnItemRemovedByItsCallbackIsSafe) {
    // Replaces the recording callback. The menu is detached while the item's activate() is still
    // on the stack, so both must stay alive until the touch has been handled.
    left->setCallback([&](Ref*) { menu->removeFromParent(); });
    tap({200, 300});
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    step();  // the menu and its items go with the pool
}

class MenuItemLabelTest : public testsupport::DirectorTest {
protected:
    int activations = 0;
    MenuItemLabel* item = nullptr;

    void SetUp() override {
        item = MenuItemLabel::create(boxOf(100, 40), [this](Ref*) { ++activations; });
        item->setPosition(360, 600);
        auto* menu = Menu::create(item);
        menu->setPosition(0, 0);
        scene()->addChild(menu);
    }
};

TEST_F(MenuItemLabelTest, PressZoomsToOnePointTwoAndReleaseSnapsBack) {
    EXPECT_EQ(item->getContentSize(), Size(100, 40));
    touchDown({360, 600});
    // 0.05 s falls inside the zoom, and the further 0.1 s below carries it to its end.
    stepSeconds(0.05f);
    EXPECT_GT(item->getScale(), 1.0f);
    EXPECT_LT(item->getScale(), 1.2f);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    touchUp({360, 600});
    // No frame is stepped after the release, so the scale is set back at once rather than
    // animated.
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 1.0f);
    EXPECT_EQ(activations, 1);
    // Further frames would show a zoom action still running and changing the scale.
    step(10);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(MenuItemLabelTest, RepeatedPressesNeverCompoundTheZoom) {
    // The zoom is relative to the item's own scale: 0.5 * 1.2 = 0.6.
    item->setScale(0.5f);
    touchDown({360, 600});
    stepSeconds(0.2f);
    touchMove({0, 0});  // slide off: shrinks back
    // Two frames leave the shrink unfinished, so the next press starts from a scale above 0.5.
    // Taking that as the base would overshoot 0.6.
    step(2);
    touchUp({0, 0});
    touchDown({360, 600});  // again while the shrink runs
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
    touchUp({360, 600});
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    // Only the second press counts, as the first was released off the item.
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuItemLabelTest, DisabledItemNeitherZoomsNorCallsBackAndShowsGrey) {
    Node* label = item->getLabel();
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), (Color3B{126, 126, 126}));
    // Called directly instead of through the menu, so the item itself has to refuse while
    // disabled.
    item->selected();
    item->activate();
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(activations, 0);
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
}

TEST(MenuItemSpriteTest, ShowsTheImageOfItsState) {
    testsupport::GameHarness game;
    Node* normal = boxOf(80, 30);
    Node* selected = boxOf(80, 30);
    Node* disabled = boxOf(80, 30);
    int activations = 0;
    auto* item = MenuItemSprite::create(normal, selected, disabled, [&](Ref*) { ++activations; });
    EXPECT_EQ(item->getContentSize(), Size(80, 30));
    // In the order normal, selected, disabled; exactly one is expected to be visible in each
    // state.
    auto visible = [&] {
        return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    item->activate();
    EXPECT_EQ(activations, 0);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(activations, 1);
}
