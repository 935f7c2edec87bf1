/*
 * Types into a text field through the input method dispatcher and checks the stored text, the text
 * shown and the notices sent to keyboard listeners. The field keeps its own string, while its
 * Label base holds what is drawn: the placeholder, the text or bullets. The tests therefore read
 * both, the drawn one through qualified Label calls. Typed text reaches a field after
 * attachWithIME, which also opens the keyboard; a newline, an explicit detach or the field's
 * destruction closes it. The dispatcher is one shared instance, so each test must take its
 * listener off again.
 */
#include "engine/ui/TextFieldTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/IMEDispatcher.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

const std::string kFont = "fonts/arial.ttf";
constexpr Color4B kGrey{127, 127, 127, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Records what the keyboard listeners are told.
class KeyboardLog : public KeyboardNotificationListener {
public:
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override { record("show", info); }
    void keyboardWillHide(IMEKeyboardNotificationInfo& info) override { record("hide", info); }
    std::vector<std::string> events;
    IMEKeyboardNotificationInfo last;

private:
    void record(const std::string& what, const IMEKeyboardNotificationInfo& info) {
        events.push_back(what);
        // Copied, because the reference belongs to the caller and the tests look at it after the
        // call has returned.
        last = info;
    }
};

class TextFieldTTFTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        field = TextFieldTTF::textFieldWithPlaceHolder("Name", kFont, 30);
        ASSERT_NE(field, nullptr);
        field->setColorSpaceHolder(kGrey);
        field->setTextColor(kBlack);
        scene()->addChild(field);
        ime().addKeyboardListener(&keyboard);
    }
    // The dispatcher outlives the fixture and would be left pointing at a destroyed listener.
    void TearDown() override { ime().removeKeyboardListener(&keyboard); }

    static IMEDispatcher& ime() { return IMEDispatcher::getInstance(); }
    // The length is passed along, so the text need not end at a zero byte.
    static void type(const std::string& text) { ime().dispatchInsertText(text.data(), text.size()); }

    TextFieldTTF* field = nullptr;
    KeyboardLog keyboard;
};

}  // namespace

TEST_F(TextFieldTTFTest, ShowsThePlaceholderWhileEmptyAndTheTextInItsColourOtherwise) {
    EXPECT_EQ(field->Label::getString(), "Name");
    EXPECT_EQ(field->Label::getTextColor(), kGrey);
    EXPECT_EQ(field->getString(), "");
    field->setString("Ann");
    EXPECT_EQ(field->Label::getString(), "Ann");
    EXPECT_EQ(field->Label::getTextColor(), kBlack);
    field->setString("");
    EXPECT_EQ(field->Label::getString(), "Name");
    EXPECT_EQ(field->Label::getTextColor(), kGrey);
}

TEST_F(TextFieldTTFTest, TypingGoesOnlyToTheAttachedFieldAndDeletesWholeCharacters) {
    type("lost");  // nothing attached yet
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    type("h\xC3\xA9");          // "hé"
    type("\xE2\x82\xAC");       // "€"
    type("\xF0\x9F\x98\x80");   // an emoji, four bytes
    EXPECT_EQ(field->getString(), "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Ten bytes (1 + 2 + 3 + 4) make four characters; each delete below must take away a whole
    // one, not a byte.
    EXPECT_EQ(field->getCharCount(), 4u);
    const std::vector<std::string> afterEachDelete{"h\xC3\xA9\xE2\x82\xAC", "h\xC3\xA9", "h", ""};
    for (const std::string& expected : afterEachDelete) {
        ime().dispatchDeleteBackward();
        EXPECT_EQ(field->getString(), expected);
    }
    ime().dispatchDeleteBackward();  // nothing left to delete
    EXPECT_EQ(field->getCharCount(), 0u);
}

TEST_F(TextFieldTTFTest, MalformedInputIsKeptWellFormed) {
    struct Case {
        std::string typed, kept, afterDelete;
    };
    // The literals are split before b because a hex escape swallows all hex digits that follow,
    // and b is one. Each bad byte of the stray and overlong cases becomes one replacement
    // character, EF BF BD, so the three overlong bytes give three and one delete leaves two.
    const Case cases[] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b", "a\xEF\xBF\xBD"},  // a stray byte
        {"\xC3", "\xEF\xBF\xBD", ""},                        // a sequence cut short
        {"\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
    };
    for (const auto& [typed, kept, afterDelete] : cases) {
        field->setString("");
        // Called on the field directly, so it need not be attached.
        field->insertText(typed.data(), typed.size());
        EXPECT_EQ(field->getString(), kept);
        field->deleteBackward();
        EXPECT_EQ(field->getString(), afterDelete);
    }
}

TEST_F(TextFieldTTFTest, EnterInsertsWhatCameBeforeItAndDetaches) {
    field->attachWithIME();
    // The newline ends the entry: ab is kept, cd is dropped, and the keyboard closes.
    type("ab\ncd");
    EXPECT_EQ(field->getString(), "ab");
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(keyboard.events, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(TextFieldTTFTest, SecretEntryShowsABulletPerCharacter) {
    field->setSecureTextEntry(true);
    field->setString("p\xC3\xA4ss");
    EXPECT_EQ(field->getString(), "p\xC3\xA4ss");
    // The password has five bytes but four characters, hence four bullets. The real text stays in
    // the field, so switching secret entry off can show it again.
    EXPECT_EQ(field->Label::getString(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    field->setSecureTextEntry(false);
    EXPECT_EQ(field->Label::getString(), "p\xC3\xA4ss");
}

TEST_F(TextFieldTTFTest, TheKeyboardOpensOnceAndSlidesItsPanelUp) {
    auto* second = TextFieldTTF::textFieldWithPlaceHolder("Other", kFont, 30);
    scene()->addChild(second);
    field->attachWithIME();
    ASSERT_EQ(keyboard.events, (std::vector<std::string>{"show"}));
    EXPECT_EQ(keyboard.last.end, Rect(0, 0, 720, 480));
    // The panel starts one full height of 480 below the screen and keeps its size, so the slide is
    // purely vertical.
    EXPECT_EQ(keyboard.last.begin, Rect(0, -480, 720, 480));
    EXPECT_FLOAT_EQ(keyboard.last.duration, 0.25f);

    second->attachWithIME();  // the open keyboard passes to the second field
    EXPECT_FALSE(field->isAttachedWithIME());
    // The first field lost the keyboard when the second attached, so it has nothing to detach and
    // must not close it for the other.
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_EQ(keyboard.events.size(), 1u);

    LayerColor* panel = ime().getKeyboard().getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), scene());
    // Slightly longer than the 0.25 seconds of the slide, so the panel has arrived.
    stepSeconds(0.3f);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));

    second->detachWithIME();
    EXPECT_EQ(keyboard.events, (std::vector<std::string>{"show", "hide"}));
    // Hiding reverses the slide: the end is now the place below the screen.
    EXPECT_EQ(keyboard.last.end, Rect(0, -480, 720, 480));
    stepSeconds(0.3f);
    EXPECT_EQ(panel->getPosition(), Vec2(0, -480));
}

TEST_F(TextFieldTTFTest, AFieldThatDiesWhileAttachedClosesTheKeyboard) {
    field->attachWithIME();
    field->removeFromParent();  // the last reference: the field is destroyed
    step();  // the frame drains the autorelease pool
    // The field pointer dangles from here on, so the checks go through the dispatcher and the log.
    EXPECT_EQ(ime().getAttachedDelegate(), nullptr);
    EXPECT_EQ(keyboard.events, (std::vector<std::string>{"show", "hide"}));
    type("x");  // reaches nobody
}
