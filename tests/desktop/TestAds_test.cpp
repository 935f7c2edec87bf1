// The test ad network in-process: gift results reach the gift delegate through the native
// callbacks, the panel closes by its timer or at once on a tap or the back key, and the back key
// that closes it stays from the game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdvGiftDelegate.h"
#include "ads/AdvHelper.h"
#include "tests/desktop/PlatformFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/KeyCode.h"

namespace {

using desktop::AdsMode;
using desktop::TestAdNetwork;
using Results = std::vector<std::pair<int, int>>;  // status, network

// Keeps each call in order, so a repeated, missing or swapped result fails the comparison.
class RecordingGift : public AdvGiftDelegate {
public:
    void onShowGift(int status, int network) override { results.emplace_back(status, network); }
    Results results;
};

struct GiftCase {
    // GoogleTest finds this friend by argument-dependent lookup and prints the mode's name for a
    // failing case.
    friend void PrintTo(const GiftCase& c, std::ostream* out) { *out << desktop::adsModeName(c.mode); }
    AdsMode mode;
    Results results;  // with the default networks 1, 0 of an uninitialised AdvHelper for fallbacks
    int earned;
};

class GiftTest : public desktoptest::PlatformTest, public testing::WithParamInterface<GiftCase> {
protected:
    // GetParam() already works here, because GoogleTest sets the parameter before it constructs
    // the fixture.
    GiftTest() : PlatformTest({GetParam().mode, nullptr}) {}
};

TEST_P(GiftTest, TheGiftsResultsReachTheGiftDelegate) {
    RecordingGift gift;
    ASSERT_EQ(AdvHelper::showGift(&gift), 0);
    // Leaves room for three answer delays, the panel's full time and two spare frames, so a
    // fallback request can finish and the panel can close without a tap.
    advance(TestAdNetwork::kAnswerFrames * 3 + TestAdNetwork::kPanelFrames + 2);
    EXPECT_EQ(gift.results, GetParam().results);
    EXPECT_EQ(platform.ads().figures().total.giftsEarned, GetParam().earned);
    EXPECT_FALSE(panelShown());
}

// With Fill, network 0 reports status 2 and then 5, and one gift is earned. With Fail, the single
// result is status 0 from network 1. With Off, showGift still returns 0 but no result follows.
INSTANTIATE_TEST_SUITE_P(Modes, GiftTest,
                         testing::Values(GiftCase{AdsMode::Fill, {{2, 0}, {5, 0}}, 1},
                                         GiftCase{AdsMode::Fail, {{0, 1}}, 0},  // network 0, then the fallback 1
                                         GiftCase{AdsMode::Off, {}, 0}),
                         [](const testing::TestParamInfo<GiftCase>& info) { return std::string(desktop::adsModeName(info.param.mode)); });

class PanelTest : public desktoptest::PlatformTest {
protected:
    // The full-screen ad is up, answered with status 2.
    void openFullScreen() {
        AdvHelper::showFull(nullptr, false);
        // The panel appears only once the request is answered, hence the wait of the answer delay
        // and one frame more.
        advance(TestAdNetwork::kAnswerFrames + 1);
        // An ASSERT in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(panelShown());
    }
};

TEST_F(PanelTest, ItClosesByItselfAfterTwoSecondsOfFrames) {
    openFullScreen();
    // Two frames short of the full time the panel must still be up, and two frames later it must
    // be gone.
    advance(TestAdNetwork::kPanelFrames - 2);
    EXPECT_TRUE(panelShown());
    advance(2);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(platform.ads().figures().total.interstitialsShown, 1);
}

TEST_F(PanelTest, ATapClosesItAndDoesNotReachTheGame) {
    bool gameTouched = false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Would claim the touch if it ever got it. It is registered before the panel opens, so the
    // panel has to take the tap ahead of a listener that was there first.
    listener->onTouchBegan = [&gameTouched](engine::Touch*, engine::Event*) { return gameTouched = true; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    openFullScreen();
    tap({360, 600});
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(gameTouched);
}

TEST_F(PanelTest, TheBackKeyClosesItAndStaysFromTheGame) {
    int gameKeys = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    // Counts releases, so the panel must hold back the release that belongs to the closing press
    // as well, although it is closed by then.
    listener->onKeyReleased = [&gameKeys](engine::KeyCode, engine::Event*) { ++gameKeys; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    openFullScreen();
    pressKey(engine::KeyCode::Back);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gameKeys, 0);
    pressKey(engine::KeyCode::Back);
    EXPECT_EQ(gameKeys, 1) << "with the panel gone the key is the game's again";
}

TEST_F(PanelTest, ItsOldTimerDoesNotCloseALaterPanel) {
    openFullScreen();
    tap({360, 600});
    // A second request goes through its own answer delay before its panel appears.
    AdvHelper::showFull(nullptr, false);
    advance(TestAdNetwork::kAnswerFrames + 1);
    ASSERT_TRUE(panelShown());
    advance(TestAdNetwork::kPanelFrames - TestAdNetwork::kAnswerFrames - 4);  // past the first panel's timer
    EXPECT_TRUE(panelShown());
}

}  // namespace
