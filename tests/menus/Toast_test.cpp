/*
 * Shows toasts on the fixture's app, steps time by hand and checks their layout, order and fading.
 * Toast::show puts a toast on the scene at once or, while another is up, leaves it in a waiting
 * list that is worked through in order. The flag and the list behind this are static, so they
 * outlive any single toast, and the queue test also checks that both are clear once the last one
 * has gone.
 */
#include "ui/Toast.h"

#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "menus/PanelFixture.h"

using menutest::childrenOf;

namespace {

class ToastTest : public paneltest::PanelTest {
protected:
    std::vector<std::string> toastsOnScreen() {
        std::vector<std::string> texts;
        for (Toast* toast : childrenOf<Toast>(app)) texts.push_back(toast->getText());
        return texts;
    }
    // A text that measures at least `width` units in the toast's font.
    static std::string textWiderThan(float width) {
        std::string text = "Wide";
        // Each round measures a fresh label, so the result follows the font's real metrics instead
        // of a guessed number of characters.
        while (engine::Label::createWithTTF(text, "fonts/arial.ttf", Toast::kFontSize)->getContentSize().width < width) {
            text += " words";
        }
        return text;
    }
};

TEST_F(ToastTest, OneLineBoxFitsTheTextNearTheBottom) {
    Toast::show(app, "Hello", 1);
    ASSERT_EQ(toastsOnScreen(), std::vector<std::string>{"Hello"});
    Toast* toast = childrenOf<Toast>(app).front();
    EXPECT_TRUE(Toast::mIsShowing);
    EXPECT_EQ(toast->getLocalZOrder(), Toast::kZOrder);
    EXPECT_EQ(toast->getPosition(), engine::Vec2(360, 150));
    EXPECT_EQ(toast->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    engine::Scale9Sprite* box = childrenOf<engine::Scale9Sprite>(toast).front();
    engine::Label* label = childrenOf<engine::Label>(toast).front();
    // The 20 extra units leave 10 on either side, since the label is centred in the box.
    const float width = label->getContentSize().width + 20;
    EXPECT_EQ(box->getContentSize(), engine::Size(width, 50));
    EXPECT_EQ(toast->getContentSize(), engine::Size(width, 50));
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(label->getPosition(), engine::Vec2(width / 2, 25));
    EXPECT_EQ(label->getMaxLineWidth(), 0);
}

TEST_F(ToastTest, TextWiderThan620WrapsInA640Box) {
    Toast::show(app, textWiderThan(700), 1);
    Toast* toast = childrenOf<Toast>(app).front();
    engine::Scale9Sprite* box = childrenOf<engine::Scale9Sprite>(toast).front();
    engine::Label* label = childrenOf<engine::Label>(toast).front();
    EXPECT_EQ(label->getMaxLineWidth(), 620);
    EXPECT_GE(label->getStringNumLines(), 2);
    // The height loses its fraction and is then halved as an integer: a label 57.5 high gives a
    // box of 77 and a label y of 38.
    const int height = static_cast<int>(label->getContentSize().height + 20);
    EXPECT_EQ(box->getContentSize(), engine::Size(640, static_cast<float>(height)));
    // The toast stays one line high; the box grows upward from its bottom-left corner.
    EXPECT_EQ(toast->getContentSize(), engine::Size(640, 50));
    EXPECT_EQ(label->getPosition(), engine::Vec2(320, static_cast<float>(height / 2)));
}

TEST_F(ToastTest, QueuedToastsFollowOneAnotherEachForItsDurationPlusFades) {
    Toast::show(app, "first", 1);
    Toast::show(app, "second", 2);
    Toast::show(app, "third", 0.5f);
    EXPECT_EQ(toastsOnScreen(), std::vector<std::string>{"first"});
    // The toast on screen has already left the list, so three calls leave two waiting.
    EXPECT_EQ(Toast::mListWait4Show().size(), 2u);

    // Each is on screen for 0.3 s in, its duration, 0.3 s out: 1.6 s, 2.6 s, 1.1 s.
    struct Moment {
        float at;
        const char* showing;
    };
    // The toasts change over at 1.6 s and 4.2 s and the last goes at 5.3 s, so the samples lie
    // 0.05 s to either side of each change.
    const Moment moments[] = {{1.55f, "first"}, {1.65f, "second"}, {4.15f, "second"}, {4.25f, "third"}, {5.25f, "third"}};
    float now = 0;
    for (const Moment& moment : moments) {
        // The moments count from the start, while stepSeconds takes the time to add.
        stepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(toastsOnScreen(), std::vector<std::string>{moment.showing}) << "at " << moment.at << " s";
        EXPECT_TRUE(Toast::mIsShowing);
    }
    stepSeconds(0.1f);
    EXPECT_TRUE(toastsOnScreen().empty());
    EXPECT_FALSE(Toast::mIsShowing);
    EXPECT_TRUE(Toast::mListWait4Show().empty());
}

TEST_F(ToastTest, FadesInAndOutAroundItsDuration) {
    Toast::show(app, "fading", 1);
    Toast* toast = childrenOf<Toast>(app).front();
    engine::Label* label = childrenOf<engine::Label>(toast).front();
    engine::Scale9Sprite* box = childrenOf<engine::Scale9Sprite>(toast).front();
    EXPECT_LT(label->getOpacity(), 10);
    // Half of the 0.3 s fade-in, so the opacity should be near half of 255.
    stepSeconds(0.15f);
    EXPECT_GT(box->getOpacity(), 100);
    EXPECT_LT(box->getOpacity(), 160);
    stepSeconds(0.5f);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(label->getOpacity(), 255);
    stepSeconds(0.8f);  // 1.45 s: half-way out
    EXPECT_LT(label->getOpacity(), 160);
}

TEST_F(ToastTest, AToastForNoSceneIsDropped) {
    Toast::show(nullptr, "nowhere", 1);
    // If the dropped toast set this flag, the next one would wait in the list behind a toast that
    // can't end.
    EXPECT_FALSE(Toast::mIsShowing);
    Toast::show(app, "here", 1);
    EXPECT_EQ(toastsOnScreen(), std::vector<std::string>{"here"});
}

TEST_F(ToastTest, TheExitHintIsAToastOfOneAndAHalfSeconds) {
    app->onShowHintExit();
    ASSERT_EQ(toastsOnScreen(), std::vector<std::string>{"Press back again to exit"});
    EXPECT_FLOAT_EQ(childrenOf<Toast>(app).front()->getDuration(), 1.5f);
    // The fades bring the total to 0.3 + 1.5 + 0.3 = 2.1 s, so the toast is still there at 2.05 s
    // and gone at 2.15 s.
    stepSeconds(2.05f);
    EXPECT_EQ(toastsOnScreen().size(), 1u);
    stepSeconds(0.1f);
    EXPECT_TRUE(toastsOnScreen().empty());
}

}  // namespace
