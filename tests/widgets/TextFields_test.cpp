/*
 * Exercises single text boxes first, then a manager that shares one keyboard between two boxes
 * under a common root. A tap given to the manager focuses the box it hits and attaches that box's
 * field to the input dispatcher; the keyboard then opens and the root slides until the box clears
 * it. Typed text goes to the attached field, so the tests attach or tap before they type. Slides
 * take time, so a test steps the clock before it reads the root's final position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/render/TextureLimits.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/widgets/WidgetsFixture.h"

using engine::TextHAlignment;
using engine::Vec2;

namespace {

class TextFieldsTest : public widgetstest::WidgetsTest {};

// A manager over boxes `a` (at y 600, above the keyboard) and `b` (at y 100, below its top at 480).
class ManagerTest : public widgetstest::WidgetsTest {
protected:
    // The base set-up runs first because the boxes and the manager are built on what the fixture
    // provides.
    void SetUp() override {
        WidgetsTest::SetUp();
        a = addBox(lineBox(300, TextHAlignment::Left), {100, 600});
        b = addBox(lineBox(300, TextHAlignment::Left), {100, 100});
        manager = TextFieldManager::create(root);
        // The order of adding sets the focus index: a is 0 and b is 1.
        manager->addTextField(a);
        manager->addTextField(b);
        manager->addTextField(nullptr);  // ignored
    }
    // Gives up the manager made in SetUp, so a test using this fixture must not release it itself.
    void TearDown() override { manager->requestRelease(); }

    // The box's centre in world space, worked out at the time of the call. Ask again after the
    // root has slid, since an earlier result no longer lies on the box.
    static Vec2 inside(TextFieldLayer* box) {
        return box->convertToWorldSpace(Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
    }

    TextFieldLayer* a = nullptr;
    TextFieldLayer* b = nullptr;
    TextFieldManager* manager = nullptr;
};

}  // namespace

TEST_F(TextFieldsTest, APastedDocumentStopsAtTheDefaultLimitUnlessTheCallerRaisesIt) {
    TextFieldLayer* box = addBox(lineBox(600, TextHAlignment::Left), {0, 0});
    TextFieldExTTF* field = box->getTextFieldTTF();
    field->attachWithIME();
    const std::string document(100000, 'a');
    type(document);
    EXPECT_EQ(field->getCharCount(), static_cast<std::size_t>(TextFieldExTTF::kDefaultMaxChar));
    field->clearText();
    // A limit of -1 means no limit, so the same 100,000 characters now all go in.
    box->setMaxChar(-1);
    type(document);
    EXPECT_EQ(field->getCharCount(), document.size());
    // The text is kept whole, but its picture is not: the texture's width stops at the largest
    // side allowed.
    engine::Texture2D* painted = field->getTexture();
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->getPixelsWide(), engine::TextureLimits::maxSide());
}

// The limit is in characters, not bytes. Ten of the eleven two-byte characters are kept, 20 bytes
// in all, and each backward delete takes a whole character, which leaves eight and room for two.
TEST_F(TextFieldsTest, TheLimitCountsCharactersAndHoldsForPastedText) {
    TextFieldLayer* box = addBox(lineBox(600, TextHAlignment::Left), {0, 0});
    box->setMaxChar(10);
    TextFieldExTTF* field = box->getTextFieldTTF();
    field->attachWithIME();
    for (int i = 0; i < 11; ++i) type("\xC3\xA9");  // é, two bytes each
    EXPECT_EQ(field->getCharCount(), 10u);
    field->deleteBackward();
    field->deleteBackward();
    type("abcdef");  // two places left: only "ab" goes in
    EXPECT_EQ(field->getCharCount(), 10u);
    EXPECT_EQ(field->getString().substr(field->getString().size() - 2), "ab");
    field->clearText();
    EXPECT_EQ(field->getString(), "");
    // The qualified call reads what the label shows rather than what was entered: with no text,
    // that is the placeholder.
    EXPECT_EQ(field->Label::getString(), "Name");
}

// Without a call-back, Enter ends the entry: the newline is not inserted, the field detaches, the
// normal frame replaces the focus frame and the cursor hides.
TEST_F(TextFieldsTest, EnterWithoutADoneCallBackLeavesTheBoxAndClosesTheKeyboard) {
    TextFieldLayer* box = addBox(lineBox(300, TextHAlignment::Left), {0, 0});
    box->setFocus(true);
    box->getTextFieldTTF()->attachWithIME();
    type("hi");
    type("\n");
    EXPECT_EQ(box->getTextFieldTTF()->getString(), "hi");
    EXPECT_FALSE(box->getTextFieldTTF()->isAttachedWithIME());
    EXPECT_FALSE(box->getBgFocus()->isVisible());
    EXPECT_TRUE(box->getBgNormal()->isVisible());
    EXPECT_FALSE(box->getCursor()->isVisible());
}

TEST_F(TextFieldsTest, EnterWithADoneCallBackHandsOverTheWholeTextAndKeepsTheKeyboard) {
    TextFieldLayer* box = addBox(lineBox(300, TextHAlignment::Left), {0, 0});
    // Collecting the calls in a list shows that Enter reports once, and with the full text rather
    // than the last piece typed.
    std::vector<std::string> done;
    box->setActionDone([&done](const std::string& text) { done.push_back(text); });
    box->setFocus(true);
    box->getTextFieldTTF()->attachWithIME();
    type("h\xC3\xA9llo");
    type("\n");
    EXPECT_EQ(done, (std::vector<std::string>{"h\xC3\xA9llo"}));
    EXPECT_EQ(box->getTextFieldTTF()->getString(), "h\xC3\xA9llo");  // Enter is not inserted
    EXPECT_TRUE(box->getTextFieldTTF()->isAttachedWithIME());
    EXPECT_TRUE(box->getBgFocus()->isVisible());
}

TEST_F(TextFieldsTest, AOneLineBoxIsALineHighWithPaddingAndClipsTheFieldInset) {
    TextFieldLayer* box = lineBox(300, TextHAlignment::Left);
    TextFieldExTTF* field = box->getTextFieldTTF();
    // One character is set just long enough to measure the height of a line; the field is emptied
    // again before the box is checked.
    field->setString("a");
    const float h = field->getContentSize().height;
    field->setString("");
    ASSERT_GT(h, 0);
    // The height is one line plus 0.4 of a line above and below. With a line of 40 the box is 72
    // high and the clip starts at 16. Across, 300 less 20 on either side leaves 260.
    EXPECT_FLOAT_EQ(box->getContentSize().height, h * 1.8f);
    EXPECT_EQ(box->getContentSize().width, 300);
    EXPECT_EQ(box->getScrollView()->getViewSize(), engine::Size(260, h));
    EXPECT_TRUE(box->getScrollView()->getPosition().fuzzyEquals({20, 0.4f * h}, 1e-3f));
    EXPECT_FALSE(box->getScrollView()->isTouchEnabled());
    EXPECT_EQ(box->getBgNormal()->getContentSize(), box->getContentSize());
    EXPECT_FALSE(box->getBgFocus()->isVisible());
    EXPECT_EQ(box->getCursor()->getContentSize(), engine::Size(2, h));
    EXPECT_FALSE(box->getCursor()->isVisible());
}

TEST_F(TextFieldsTest, ATextWiderThanTheBoxShowsItsEnd) {
    TextFieldLayer* box = lineBox(300, TextHAlignment::Center);
    box->setFocus(true);
    box->setString("a text that is far wider than the box");
    TextFieldExTTF* field = box->getTextFieldTTF();
    const float tw = field->getContentSize().width;
    // The checks below hold only for a text wider than the 260-unit clip; a shorter one would be
    // placed by its alignment.
    ASSERT_GT(tw, 260);
    // For a text 320 wide this is 260 - 320 = -60.
    EXPECT_FLOAT_EQ(field->getPositionX(), 260 - tw);
    // The scrolled content takes the full size of the text, not that of the clip.
    EXPECT_EQ(box->getScrollView()->getContentSize(), field->getContentSize());
    // The cursor follows the end of the text, at the clip's right edge.
    EXPECT_FLOAT_EQ(box->getCursor()->getPositionX(), 20 + 260 + 1);
}

TEST_F(TextFieldsTest, TheCursorSitsByTheAlignmentWithoutTextAndAfterTheTextWithIt) {
    struct Case {
        TextHAlignment alignment;
        float emptyX;                // no text
        float freeShare;             // of the room beside the text, left of it
    };
    // Without text the cursor stands at the left inset (20), the middle of the box (150) or the
    // right inset (300 - 20 = 280).
    const Case cases[] = {
        {TextHAlignment::Left, 20, 0},
        {TextHAlignment::Center, 150, 0.5f},
        {TextHAlignment::Right, 280, 1},
    };
    for (const Case& c : cases) {
        TextFieldLayer* box = lineBox(300, c.alignment);
        box->setFocus(true);
        const float y = box->getScrollView()->getPositionY();
        EXPECT_EQ(box->getCursor()->getPosition(), Vec2(c.emptyX, y)) << static_cast<int>(c.alignment);
        box->setString("ab");
        const float tw = box->getTextFieldTTF()->getContentSize().width;
        // For a text 60 wide, 200 units are free. Centred, the field starts at 100 and the cursor
        // stands at 20 + 100 + 60 + 1 = 181; right-aligned, they are at 200 and 281.
        const float fieldX = (260 - tw) * c.freeShare;
        EXPECT_FLOAT_EQ(box->getTextFieldTTF()->getPositionX(), fieldX);
        EXPECT_TRUE(box->getCursor()->getPosition().fuzzyEquals({20 + fieldX + tw + 1, y}, 1e-3f))
            << static_cast<int>(c.alignment);
        EXPECT_TRUE(box->getCursor()->isPaused());  // still while typing
        // Full opacity matters here: a cursor paused while faded would stay hard to see during
        // typing.
        EXPECT_EQ(box->getCursor()->getOpacity(), 255);
        // Two deletes empty the field again, which sends the cursor back to its place for no text
        // and lets it run on.
        box->getTextFieldTTF()->deleteBackward();
        box->getTextFieldTTF()->deleteBackward();
        EXPECT_EQ(box->getCursor()->getPosition(), Vec2(c.emptyX, y));
        EXPECT_FALSE(box->getCursor()->isPaused());
    }
}

TEST_F(TextFieldsTest, ABlockBoxFitsWholeLinesAndPutsTheCursorAfterTheLastOne) {
    TextFieldLayer* box = addBox(blockBox({400, 200}), {0, 0});
    EXPECT_TRUE(box->isMulti());
    TextFieldExTTF* field = box->getTextFieldTTF();
    const float h = box->getCursor()->getContentSize().height;
    // One line height and 10 units are held back before whole lines are counted. With a line of
    // 40, (200 - 40 - 10) / 40 = 3.75 gives 3 lines, so the field is 120 high and starts at y 40,
    // centred in the box.
    const float lines = std::floor((200 - h - 10) / h);
    // The text set below wraps onto a second line, so the box needs room for at least two.
    ASSERT_GE(lines, 2);
    EXPECT_EQ(field->getDimensions(), engine::Size(360, lines * h));
    EXPECT_TRUE(field->getPosition().fuzzyEquals({20, (200 - lines * h) / 2}, 1e-3f));
    // Lines are counted down from the field's top edge: the cursor's foot is one line height below
    // it on the first line and two on the second.
    const float top = field->getPositionY() + lines * h;

    box->setFocus(true);
    EXPECT_TRUE(box->getCursor()->getPosition().fuzzyEquals({20, top - h}, 1e-3f));
    box->setString("one two three four five six seven");  // wraps onto a second line
    ASSERT_EQ(field->getStringNumLines(), 2);
    const float lastLine = static_cast<float>(field->getLineWidth(1));
    EXPECT_TRUE(box->getCursor()->getPosition().fuzzyEquals({20 + lastLine + 1, top - 2 * h}, 1e-3f));
    // The last line has to be the shorter one, or a cursor placed by the widest line would pass
    // the check above as well.
    EXPECT_LT(lastLine, static_cast<float>(field->getLineWidth(0)));
}

// The box covers x 100 to 400 and y 100 to its top, and points exactly on the left, right or top
// edge count as outside. A miss also takes focus away: the second case turns off the frame that
// the first turned on.
TEST_F(TextFieldsTest, BoxesTakeFocusInsideTheirEdgesOnly) {
    TextFieldLayer* box = addBox(lineBox(300, TextHAlignment::Left), {100, 100});
    const float top = 100 + box->getContentSize().height;
    struct Case {
        Vec2 point;
        bool inside;
    };
    for (const Case c : {Case{{150, 110}, true}, Case{{100, 110}, false}, Case{{400, 110}, false},
                         Case{{150, top}, false}, Case{{399, top - 1}, true}}) {
        EXPECT_EQ(box->onTouch(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(box->getBgFocus()->isVisible(), c.inside);
    }
    // The same point was accepted in the first case, so only the hidden state can be what refuses
    // it.
    box->setVisible(false);
    EXPECT_FALSE(box->onTouch({150, 110}));
}

// The limit also cuts text set by code: "secret" becomes "secr". The field still returns the real
// characters, while the label shows one three-byte mark for each of the four.
TEST_F(TextFieldsTest, SecretEntryAndReplacingTheText) {
    TextFieldLayer* box = addBox(lineBox(300, TextHAlignment::Left), {0, 0});
    box->setMaxChar(4);
    box->setPassword();
    box->setString("secret");
    EXPECT_EQ(box->getTextFieldTTF()->getString(), "secr");
    EXPECT_EQ(box->getTextFieldTTF()->Label::getString(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    box->setNewString("pin");
    EXPECT_EQ(box->getTextFieldTTF()->getString(), "pin");
    EXPECT_FALSE(box->getCursor()->isVisible());  // as it was
}

// Opening the keyboard lifts the root by just the distance b is covered, 480 - 100 = 380, with no
// extra margin.
TEST_F(ManagerTest, ATapOnABoxFocusesItAndOpensTheKeyboardSlidingTheRootAbove) {
    EXPECT_TRUE(manager->onTouch(inside(b)));
    EXPECT_EQ(manager->getFocusIndex(), 1);
    EXPECT_TRUE(b->getTextFieldTTF()->isAttachedWithIME());
    EXPECT_FLOAT_EQ(manager->getKeyboardHeight(), 480);
    // Long enough for the slide to finish, so the position read next is the final one.
    stepSeconds(0.3f);
    // The keyboard's top (480) came 380 above b's lower edge (100).
    EXPECT_FLOAT_EQ(root->getPositionY(), 380);
}

TEST_F(ManagerTest, ATapOutsideEveryBoxClosesTheKeyboardAndCountsAsHandled) {
    manager->onTouch(inside(a));
    // The point lies left of both boxes, which start at x 100. The tap counts as handled because
    // it took focus from a; the same tap again finds no focus to take.
    EXPECT_TRUE(manager->onTouch({10, 1100}));
    EXPECT_EQ(manager->getFocusIndex(), -1);
    EXPECT_EQ(ime().getAttachedDelegate(), nullptr);
    EXPECT_FALSE(a->getBgFocus()->isVisible());
    EXPECT_FALSE(manager->onTouch({10, 1100}));  // nothing had focus: not handled
}

TEST_F(ManagerTest, ATapOnAnotherBoxWhileTheKeyboardIsUpSlidesByItsDistancePlus50OrHome) {
    manager->onTouch(inside(a));  // a is above the keyboard: nothing slides
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);

    EXPECT_TRUE(manager->onTouch(inside(b)));
    EXPECT_FALSE(a->getBgFocus()->isVisible());
    EXPECT_TRUE(b->getTextFieldTTF()->isAttachedWithIME());
    stepSeconds(0.2f);
    // A switch between boxes adds 50 to the covered distance: 480 - 100 + 50 = 430, against 380
    // when the keyboard opens for b.
    EXPECT_FLOAT_EQ(root->getPositionY(), 380 + 50);

    // Back to a, now at 1030: home is enough.
    EXPECT_TRUE(manager->onTouch(inside(a)));
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    EXPECT_EQ(manager->getFocusIndex(), 0);
}

TEST_F(ManagerTest, TheKeyboardClosingByEnterSlidesHomeAndAFocusSwitchThenWaitsForItToOpen) {
    manager->onTouch(inside(b));
    stepSeconds(0.3f);
    // Closing this way does not go through the manager's onTouch, yet the manager must still slide
    // the root home and reset its keyboard height.
    type("\n");  // no done call-back: the keyboard closes
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    EXPECT_FLOAT_EQ(manager->getKeyboardHeight(), 0);
    manager->onTouch(inside(b));
    stepSeconds(0.3f);
    // 380 and not 430: with the height back at 0, the tap waits for the keyboard to open rather
    // than sliding at once as a switch does.
    EXPECT_FLOAT_EQ(root->getPositionY(), 380);
}

// The distance is returned in the root's own units, so it can be used to move a box under a scaled
// parent. The fraction is dropped before the scale is divided out: 480.7 - 250 = 230.7 becomes
// 230, then 460, where keeping it would give 461.4.
TEST_F(ManagerTest, DiffYWorksInAScaledMovedRoot) {
    root->setPosition(0, 200);
    root->setScale(0.5f);
    // b's lower edge is at 200 + 100 x 0.5 = 250 on screen; 230 screen units are 460 of the box's.
    EXPECT_FLOAT_EQ(manager->getDiffY(b, 480.7f), 460);
}

TEST_F(ManagerTest, CloseKeyboardPutsTheRootBackAtOnceAndDisabledTouchIgnoresEverything) {
    manager->onTouch(inside(b));
    stepSeconds(0.1f);  // halfway up
    manager->closeKeyboard();
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    // Letting time pass shows that the interrupted slide was stopped too; if it were still
    // running, it would carry the root up again.
    step(20);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    EXPECT_EQ(ime().getAttachedDelegate(), nullptr);

    manager->disableTouch();
    EXPECT_FALSE(manager->onTouch(inside(b)));
    // While touch is disabled the manager also ignores keyboard news, so its height stays 0
    // despite the 480 passed in.
    manager->keyboardWillShowWithH(480, 0.25f);
    EXPECT_FLOAT_EQ(manager->getKeyboardHeight(), 0);
    manager->enableTouch();
    EXPECT_TRUE(manager->onTouch(inside(b)));
}

TEST_F(ManagerTest, TouchesOnTheSimulatedKeyboardDoNotReachTheBoxesUnderIt) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it in one expression, since the count is above 0 after every
    // increment.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    manager->onTouch(inside(a));
    stepSeconds(0.3f);
    tap({360, 200});  // on the keyboard
    EXPECT_EQ(below, 0);
    // The same x, but above the keyboard's top at 480: this touch gets through, which shows the
    // listener works and the earlier zero means something.
    tap({360, 900});
    EXPECT_EQ(below, 1);
}

// As a phone's back key: while the keyboard is up it only closes the keyboard, whatever listens
// under it; the box keeps its text, loses focus and the root slides home.
TEST_F(ManagerTest, TheBackKeyClosesTheKeyboardBeforeAnyoneElseHearsIt) {
    int keysBelow = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    // Counts releases only, so one full press of a key adds one.
    listener->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, root);
    manager->onTouch(inside(b));
    type("kept");
    stepSeconds(0.3f);
    // Makes sure the root has left home; otherwise finding it at 0 later would prove nothing.
    ASSERT_GT(root->getPositionY(), 0);

    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(keysBelow, 0);
    EXPECT_EQ(ime().getAttachedDelegate(), nullptr);
    EXPECT_FALSE(ime().isKeyboardShown());
    EXPECT_FALSE(b->getBgFocus()->isVisible());
    EXPECT_FALSE(b->getCursor()->isVisible());
    EXPECT_EQ(b->getTextFieldTTF()->getString(), "kept");
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);

    // With the keyboard gone, the same key reaches the listener.
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(keysBelow, 1);
    // The box takes focus again where it left off.
    manager->onTouch(inside(b));
    EXPECT_EQ(ime().getAttachedDelegate(), b->getTextFieldTTF());
    EXPECT_TRUE(b->getBgFocus()->isVisible());
}
