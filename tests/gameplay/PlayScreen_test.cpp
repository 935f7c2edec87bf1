/*
 * Follows one run through its life: the fresh screen, the first frames, touch and pause, the
 * interstitial, game over and the way back to a menu. Most tests reach a known state through the
 * fixture, change a field or place a bullet, step an exact number of frames and compare. State
 * that outlives a screen, such as the stored settings, the last run's record and the ad helper's
 * delegate, is checked as well, because the end of a run writes to it or depends on it.
 */
#include <string>

#include "ads/AdvHelper.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "gameplay/RunRecord.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "tests/support/PlayScreenFixture.h"

namespace playtest {
namespace {

using engine::Vec2;

engine::Settings& settings() { return engine::Settings::instance(); }

// The one node of the layer with a body of `category`.
engine::Node* bodyOf(BaseLayer* layer, int category) {
    // Looks at direct children and skips those without a body. The mask must equal the category,
    // not just share a bit with it, and the first match wins.
    for (engine::Node* child : layer->getChildren()) {
        if (child->getPhysicsBody() && child->getPhysicsBody()->getCategoryBitmask() == category) return child;
    }
    return nullptr;
}

// Null means that no label with exactly this text is on the layer, which the game over test uses
// to show that the label has not come yet.
engine::Label* labelReading(BaseLayer* layer, const std::string& text) {
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == text) return label;
    }
    return nullptr;
}

TEST_F(PlayScreenTest, AFreshScreenShowsLevelOneScoreZeroAFullBarAndTheWall) {
    openScreen();
    EXPECT_EQ(screen->getState(), PlayScreen::kStateStart);
    EXPECT_EQ(screen->lblLevel->getString(), "Level: 1");
    EXPECT_EQ(screen->lblScore->getString(), "Score: 0");
    EXPECT_EQ(screen->lblLevel->getPosition(), Vec2(30, 1100));
    EXPECT_EQ(screen->lblScore->getPosition(), Vec2(30, 1030));
    EXPECT_EQ(screen->lblScore->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(barScale(), 1);
    EXPECT_EQ(screen->healthBar->getPosition(), Vec2(80, 1150));
    EXPECT_EQ(screen->healthBar->getTexture(), MySprite::getTexttureCacle(img::kHearthPlayer));
    EXPECT_EQ(plane(), nullptr) << "the plane comes with the first frame";
    EXPECT_TRUE(log.contains("Can't not find static method hideBanner"));

    // The edge box is centred on (360, 600) and measures 860 by 1280, so it spans x -70 to 790 and
    // y -40 to 1240, outside the area touches are clamped to. Its contact mask of 12 holds the
    // bits 4 and 8, while its collision mask is empty.
    const engine::Node* wall = bodyOf(layer(), PlayScreen::kWallCategory);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getPosition(), Vec2(360, 600));
    const engine::PhysicsBody* body = wall->getPhysicsBody();
    EXPECT_FALSE(body->isDynamic());
    EXPECT_EQ(body->getContactTestBitmask(), 12);
    EXPECT_EQ(body->getCollisionBitmask(), 0);
    const engine::PhysicsShape* edges = body->getShapes().front();
    EXPECT_EQ(edges->getType(), engine::PhysicsShape::Type::EdgeBox);
    EXPECT_EQ(edges->getSize(), engine::Size(860, 1280));
    EXPECT_FLOAT_EQ(edges->getBorderWidth(), 30);
    EXPECT_FLOAT_EQ(edges->getMaterial().density, 100);

    const auto backgrounds = onLayer<InfiniteParallaxNode>();
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds.front()->getLocalZOrder(), -1);
    EXPECT_EQ(backgrounds.front()->getChildrenCount(), 15u);
}

TEST_F(PlayScreenTest, TheFirstFramePlacesThePlaneAndTheFirstPlayingFrameMakesTheFirstWave) {
    startPlaying();
    EXPECT_EQ(screen->getState(), PlayScreen::kStatePlaying);
    ASSERT_NE(plane(), nullptr);
    EXPECT_EQ(plane()->getPosition(), Vec2(360, 200));
    EXPECT_EQ(screen->bossShootPhase, -1);
    EXPECT_GE(screen->wavesLeft, 2);
    EXPECT_LE(screen->wavesLeft, 4);
    EXPECT_TRUE(screen->listNodeFlies.empty());
    EXPECT_EQ(screen->getPlaneHealth(), 200);

    // startPlaying stops before any wave exists, so this single step is the one that makes it.
    step();
    ASSERT_EQ(screen->listNodeFlies.size(), 1u);
    EXPECT_FALSE(wave()->isBoss());
    EXPECT_GE(wave()->getVectorFlies().size(), 4u);
    // A fly is held in two places, the wave's vector and the layer, and the two counts must agree.
    EXPECT_EQ(onLayer<FlyModel>().size(), wave()->getVectorFlies().size());
}

TEST_F(PlayScreenTest, TheCounterTicksEverySixtyOneFramesAndThePlaneFiresElevenTimesAPerTick) {
    startWithWave();
    freezeWave();
    stepToTick();
    std::uint64_t newest = 0;
    // The result is dropped on purpose: this call moves newest past the bullets already in flight,
    // so the loop counts new volleys alone.
    newcomers(BulletModel::kCategoryMain, newest);
    int volleys = 0;
    for (int frame = 0; frame < kTickFrames; ++frame) {
        step();
        if (newcomers(BulletModel::kCategoryMain, newest) > 0) ++volleys;
    }
    EXPECT_EQ(screen->countFrame, 0) << "back at the tick after 61 frames";
    EXPECT_EQ(volleys, 11);
}

TEST_F(PlayScreenTest, TouchesAreClampedIntoTheScreen) {
    // The cases give the limits: x stays within 20 to 700 and y within 20 to 1180, and a point
    // inside comes back unchanged. The touch handler has to store the clamped point, not the raw
    // one, as the last check shows.
    EXPECT_EQ(PlayScreen::checkTouch({0, 1300}), Vec2(20, 1180));
    EXPECT_EQ(PlayScreen::checkTouch({710, -5}), Vec2(700, 20));
    EXPECT_EQ(PlayScreen::checkTouch({360, 600}), Vec2(360, 600));
    startPlaying();
    touchDown({0, 1300});
    EXPECT_EQ(screen->touchPos, Vec2(20, 1180));
}

TEST_F(PlayScreenTest, OnlyTheLastMoveBeforeAFrameMovesThePlaneByOneAndAHalfTimesItsDelta) {
    startPlaying();
    touchDown({300, 300});
    touchMove({340, 310});
    touchMove({360, 330});  // this delta (20, 20) replaces the first (40, 10)
    step();
    // The delta (20, 20) times 1.5 gives (30, 30). Adding up both moves would have given (90, 45)
    // instead.
    EXPECT_EQ(plane()->getPosition(), Vec2(360 + 30, 200 + 30));
    EXPECT_EQ(screen->moveDirection, MainPlaneModel::kDirectionRight);
    EXPECT_EQ(plane()->getTexture(), MySprite::getTexttureCacle(img::kPlayerMoveright));
    step();
    EXPECT_EQ(plane()->getPosition(), Vec2(390, 230)) << "an applied delta is used once";

    touchMove({355, 330});  // five units to the left: the banking stays
    step();
    EXPECT_EQ(plane()->getTexture(), MySprite::getTexttureCacle(img::kPlayerMoveright));
    // From 355 to 340 is fifteen units to the left, enough to change the picture where five were
    // not.
    touchMove({340, 330});
    step();
    EXPECT_EQ(plane()->getTexture(), MySprite::getTexttureCacle(img::kPlayerMoveleft));
    touchUp({340, 330});
    step();
    EXPECT_EQ(plane()->getTexture(), MySprite::getTexttureCacle(img::kPlayerDefaut)) << "no finger down: straight";
}

// The key must neither leave the screen, nor change the screen stack, nor end the director.
TEST_F(PlayScreenTest, TheBackKeyDoesNothing) {
    startPlaying();
    const std::size_t screens = app->getScreens().size();
    pressKey(engine::KeyCode::Back);
    step();
    EXPECT_EQ(app->getCurrentScreen(), screen);
    EXPECT_EQ(app->getScreens().size(), screens);
    EXPECT_FALSE(director().isEnded());
    EXPECT_EQ(screen->getState(), PlayScreen::kStatePlaying);
}

TEST_F(PlayScreenTest, ThePauseButtonFreezesFramesActionsAndPhysicsUntilTheDialogResumes) {
    startWithWave();
    step(10);
    tap({650, 1130});
    ASSERT_NE(PauseDialog::mInstance, nullptr);
    EXPECT_EQ(app->getDialogs().size(), 1u);
    EXPECT_TRUE(director().isPaused());
    EXPECT_FLOAT_EQ(app->getPhysicsWorld()->getSpeed(), 0);

    const int frame = screen->countFrame;
    FlyModel* fly = waveFlies().front();
    const Vec2 flyAt = fly->getPosition();
    // The bullet lies on the plane while physics stands still, so it stays there unresolved. The
    // first frame after the resume makes the contact, and health falls by 31, from 200 to 169.
    putEnemyBullet(plane()->getPosition());
    step(30);
    EXPECT_EQ(screen->countFrame, frame);
    EXPECT_EQ(fly->getPosition(), flyAt);
    EXPECT_EQ(plane()->getHealth(), 200) << "no contact while paused";

    PauseDialog::mInstance->resumeGame();
    step();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(screen->countFrame, frame + 1);
    EXPECT_NE(fly->getPosition(), flyAt);
    EXPECT_EQ(plane()->getHealth(), 169);
}

TEST_F(PlayScreenTest, AnInterstitialThatOpensPausesTheRunOnce) {
    startWithWave();
    // Registers the screen as delegate, which is how the statuses passed to onShowFull reach it.
    AdvHelper::showFull(screen, false);  // as after the fourth level
    AdvHelper::onShowFull(1, 0);
    EXPECT_FALSE(director().isPaused()) << "only status 2 pauses";
    AdvHelper::onShowFull(2, 0);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(app->getDialogs().size(), 1u);
    AdvHelper::onShowFull(2, 0);
    EXPECT_EQ(app->getDialogs().size(), 1u) << "no second panel over a paused run";

    PauseDialog::mInstance->quit();  // the run is left for a menu; the play screen stays below it
    step();
    // The screen is still the delegate although a menu is now on top. Without this condition the
    // next check would pass merely because nobody was listening.
    ASSERT_EQ(AdvHelper::state().mFullDelegate, screen);
    AdvHelper::onShowFull(2, 0);
    EXPECT_FALSE(director().isPaused()) << "a late answer must not freeze the menu";
    EXPECT_TRUE(app->getDialogs().empty());
}

// Health 0 after a hit: the next frame ends the run without its shot, the label comes two frames
// later, and the menu about four seconds after that.
TEST_F(PlayScreenTest, TheGameOverSequenceRunsOnFramesAndEndsOnANewMenu) {
    startWithWave();
    freezeWave();
    screen->gameLevel = 3;
    // The damage equals the plane's full health of 200, which tests the boundary: exactly 0 must
    // end the run.
    putEnemyBullet(plane()->getPosition(), 20);  // 200 damage
    step();
    ASSERT_EQ(plane()->getHealth(), 0);
    EXPECT_FLOAT_EQ(barScale(), 0);
    // Taken after the hit but before the next frame, so the rise by one shows that the frame which
    // ends the run also records it.
    const int runsBefore = RunRecord::last().getRuns();

    // Without this the unchanged bullet count below would prove nothing, since the frame might not
    // have been due to fire anyway.
    screen->countFrame = 5;  // the next frame would fire
    const std::size_t bullets = bulletsOf(BulletModel::kCategoryMain).size();
    step();
    EXPECT_EQ(screen->getState(), PlayScreen::kStateGameOver);
    EXPECT_EQ(plane(), nullptr);
    EXPECT_TRUE(onLayer<MainPlaneModel>().empty());
    EXPECT_EQ(bulletsOf(BulletModel::kCategoryMain).size(), bullets) << "the dying frame does not fire";
    EXPECT_EQ(RunRecord::last().getRuns(), runsBefore + 1);
    EXPECT_EQ(RunRecord::last().getLevel(), 3);
    EXPECT_EQ(RunRecord::last().getHealth(), 0);
    EXPECT_EQ(screen->getPlaneHealth(), 0);

    // The plane is already gone here, so the touch handlers have to cope with a null plane.
    touchDown({360, 600});
    touchMove({400, 600});
    step();
    EXPECT_EQ(labelReading(layer(), "GAME OVER"), nullptr);
    step();
    engine::Label* label = labelReading(layer(), "GAME OVER");
    ASSERT_NE(label, nullptr);
    // The label starts beyond the left edge of the screen.
    EXPECT_LT(label->getPositionX(), -190);
    EXPECT_EQ(label->getColor(), (engine::Color3B{189, 77, 65}));

    int frames = 0;
    while (app->getCurrentScreen() == screen && frames < 400) {
        step();
        ++frames;
    }
    // Four seconds at 60 frames each make 240, with a little room on both sides. The loop's limit
    // of 400 keeps a run that never leaves the screen from hanging the test.
    EXPECT_GE(frames, 239);
    EXPECT_LE(frames, 242);
    EXPECT_NE(dynamic_cast<MenuScreen*>(app->getCurrentScreen()), nullptr);
    // The play screen object outlives its turn as current screen, but its layer has been given up.
    EXPECT_EQ(screen->getLayer(), nullptr);
    EXPECT_EQ(app->getHScore(), RunRecord::last().getScore());
    EXPECT_TRUE(adRequested()) << "level 3 always asks for the interstitial";
    // With no delegate, a late status for this request has no play screen to pause.
    EXPECT_EQ(AdvHelper::state().mFullDelegate, nullptr) << "the run's own request has no delegate";
}

// One row of the table: the ad count before the run, the level it ends on, and the request and
// count expected afterwards. When stored is false the key is left unwritten and storedValue is
// ignored.
struct CountAdsCase {
    bool stored;
    int storedValue;
    int level;
    bool requested;
    int storedAfter;
};

class PlayScreenCountAdsTest : public PlayScreenTest, public testing::WithParamInterface<CountAdsCase> {};

TEST_P(PlayScreenCountAdsTest, TheRunsEndDecidesTheInterstitialByTheStoredCount) {
    const CountAdsCase& c = GetParam();
    // Has to come before the run ends, since that is when the count decides about the request.
    if (c.stored) settings().setIntegerForKey(PlayScreen::kKeyCountAds, c.storedValue);
    startWithWave();
    freezeWave();
    screen->gameLevel = c.level;
    // At ten damage per unit, 25 gives 250, more than the full 200, so the next contact ends the
    // run.
    putEnemyBullet(plane()->getPosition(), 25);
    // Drops what was logged while the run was being set up, leaving the messages of its end.
    log.clear();
    for (int frames = 0; app->getCurrentScreen() == screen && frames < 400; ++frames) step();
    ASSERT_NE(dynamic_cast<MenuScreen*>(app->getCurrentScreen()), nullptr);
    EXPECT_EQ(adRequested(), c.requested);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(settings().getIntegerForKey(PlayScreen::kKeyCountAds, -1), c.storedAfter);
}

// On levels 1 and 2 the count decides: nothing or 0 becomes 1 without a request, 1 leads to a
// request and returns to 0, and 2 becomes 3 without one. On levels 3 and 7 the request comes
// whatever the count was, 0 or 4, and the count returns to 0.
INSTANTIATE_TEST_SUITE_P(Cases, PlayScreenCountAdsTest,
                         testing::Values(CountAdsCase{false, 0, 1, false, 1}, CountAdsCase{true, 0, 2, false, 1},
                                         CountAdsCase{true, 1, 1, true, 0}, CountAdsCase{true, 2, 2, false, 3},
                                         CountAdsCase{true, 0, 3, true, 0}, CountAdsCase{true, 4, 7, true, 0}),
                         [](const testing::TestParamInfo<CountAdsCase>& info) {
                             const CountAdsCase& c = info.param;
                             // Builds names such as Stored1Level1 or NothingStoredLevel1.
                             // GoogleTest wants them unique and free of spaces and punctuation.
                             return (c.stored ? "Stored" + std::to_string(c.storedValue) : std::string("NothingStored")) +
                                    "Level" + std::to_string(c.level);
                         });

TEST_F(PlayScreenTest, TheRunsScoreBecomesTheBestScoreOnlyWhenItBeatsIt) {
    // The value must be stored before startApp, after which the manager holds it as the best
    // score.
    settings().setIntegerForKey(AppManager::kKeyHighScore, 100);
    app->startApp();
    ASSERT_EQ(app->getHScore(), 100);
    startWithWave();
    freezeWave();
    FlyModel* fly = waveFlies().front();
    fly->setPosition(360, 700);
    const int value = fly->getValue();
    // The kill gives the run a score above zero but below 100, so the comparison at the end has a
    // real score to reject.
    putPlayerBullet({360, 700}, 10);  // 100 damage
    step();
    ASSERT_EQ(screen->getScore(), value);
    putEnemyBullet(plane()->getPosition(), 25);
    for (int frames = 0; app->getCurrentScreen() == screen && frames < 400; ++frames) step();
    EXPECT_EQ(app->getHScore(), 100) << value << " does not beat 100";
    // The record keeps the run's own score even when the best score stays as it was.
    EXPECT_EQ(RunRecord::last().getScore(), value);
}

TEST_F(PlayScreenTest, TheMenusPlayButtonStartsARunAndTheMenuStaysBelowIt) {
    app->startApp();
    step(70);  // the splash second
    auto* menu = dynamic_cast<MenuScreen*>(app->getCurrentScreen());
    ASSERT_NE(menu, nullptr);
    tap({360, 500});
    // This screen was opened by the menu and not by the fixture, so the test goes through its own
    // pointer instead of screen.
    auto* play = dynamic_cast<PlayScreen*>(app->getCurrentScreen());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getState(), PlayScreen::kStateStart);
    EXPECT_EQ(app->getScreens().back(), play);
    EXPECT_EQ(app->getScreens().at(app->getScreens().size() - 2), menu);
    // The menu keeps its place in the stack, second from the top, but holds no layer while the run
    // is on.
    EXPECT_EQ(menu->getLayer(), nullptr);
    // The first frame places the plane and the second finds the run in the playing state, still on
    // level 1.
    step(2);
    EXPECT_EQ(play->getState(), PlayScreen::kStatePlaying);
    EXPECT_EQ(play->getGameLevel(), 1);
}

}  // namespace
}  // namespace playtest
