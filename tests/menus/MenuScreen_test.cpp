/*
 * Builds the title menu inside a running AppManager and checks it from the outside: the nodes on
 * its layer, the random sky, timed movements, log lines, stored settings and keys. Tests call
 * showMenu first, because the lookups for buttons and sprites start from the current screen's
 * layer. Some run startApp before it, to have the saved score or the sound state in place. The
 * random seed is set again just before the menu is created, so a second generator with that seed
 * can predict where the rocks go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/scene/ParticleMeteor.h"
#include "gameplay/InfiniteParallaxNode.h"
#include "menus/MenuFixture.h"
#include "resources/AudioPlayback.h"
#include "resources/ImageIds.h"
#include "screens/MenuScreen.h"
#include "ui/MenuItemLabelEx.h"

using menutest::childrenOf;
using menutest::MenuTest;
using menutest::shows;
using menutest::spriteShowing;

namespace {

engine::Settings& settings() { return engine::Settings::instance(); }

// Adds the menu's construction and button lookup to MenuTest. Buttons are found by the picture
// they show, so the tests depend neither on their order nor on members of MenuScreen.
class MenuScreenTest : public MenuTest {
protected:
    // The menu built the way the start-up builds it, without waiting for the splash.
    MenuScreen* showMenu() {
        loadResources();
        // The constructor of MenuTest has already set this seed, but start-up and loading may draw
        // numbers in between. Setting it again here makes the menu's first draw the first of the
        // sequence, which the replay in the sky test relies on.
        engine::setRandomSeed(menutest::kSeed);
        auto* menu = MenuScreen::create();
        menu->createAni();
        app->switchScreen(menu);
        return menu;
    }

    // Gives null unless the layer holds exactly one Menu, so a second one fails the test instead
    // of being ignored. There must be a current layer, since childrenOf uses the pointer at once.
    engine::Menu* buttons() const {
        std::vector<engine::Menu*> menus = childrenOf<engine::Menu>(currentLayer());
        return menus.size() == 1 ? menus.front() : nullptr;
    }
    // The button whose sprite shows `imageId`.
    MenuItemLabelEx* button(int imageId) const {
        // The match is on the picture shown now: once the sound button has switched to its off
        // icon, a search for kBtSoundon no longer finds it and gives null. The static_cast relies
        // on each item's label being a Sprite.
        for (MenuItemLabelEx* item : childrenOf<MenuItemLabelEx>(buttons())) {
            if (shows(static_cast<engine::Sprite*>(item->getLabel()), imageId)) return item;
        }
        return nullptr;
    }
};

// Sprites rescaled for the screen keep their image's proportions: on a 720 x 1000 frame the design
// is squeezed vertically (sy < sx), so their x scale shrinks by sy / sx.
struct LayoutCase {
    const char* name;
    // 0 stands for a launch with no score stored; the test then leaves the key unwritten.
    int bestScore;
    engine::Size frame;
    // The scale expected on the logo and the buttons, not on the backdrop, which keeps an x scale
    // of 1.
    float rescaleX, rescaleY;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};
class MenuLayoutTest : public MenuScreenTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(MenuLayoutTest, NodesSitWhereTheTitleScreenPutsThem) {
    const LayoutCase& c = GetParam();
    // The frame comes first because the rescaled sprites take their proportions from it while the
    // menu is being built.
    director().setFrameSize(c.frame);
    if (c.bestScore > 0) settings().setIntegerForKey("key_save_hscore", c.bestScore);
    app->startApp();  // reads the best score; the splash it pushes is replaced below
    showMenu();
    BaseLayer* layer = currentLayer();
    ASSERT_NE(layer, nullptr);

    engine::Sprite* background = spriteShowing(layer, img::kBgGameplay);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Vec2(360, 600));
    EXPECT_EQ(background->getLocalZOrder(), -2);
    EXPECT_FLOAT_EQ(background->getScaleX(), 1) << "the backdrop fills the stretched screen";

    engine::Sprite* logo = spriteShowing(layer, img::kLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), engine::Vec2(360, 800));
    EXPECT_EQ(logo->getLocalZOrder(), 1);
    EXPECT_NEAR(logo->getScaleX(), c.rescaleX, 1e-4f);
    EXPECT_NEAR(logo->getScaleY(), c.rescaleY, 1e-4f);

    // With the menu node at (0, 0), an item's position inside it is also its position on the
    // layer, so the table below can be read as layer coordinates.
    ASSERT_NE(buttons(), nullptr);
    EXPECT_EQ(buttons()->getLocalZOrder(), 1);
    EXPECT_EQ(buttons()->getPosition(), engine::Vec2(0, 0));
    struct Expected {
        int image;
        engine::Vec2 at;
    };
    const std::vector<Expected> expected{{img::kBtPlay, {360, 500}},
                                         {img::kBtShare, {200, 300}},
                                         {img::kBtRate, {360, 300}},
                                         {img::kBtSoundon, {520, 300}}};
    // Comparing the count first rules out an extra button that the loop over expected images would
    // never look at.
    ASSERT_EQ(childrenOf<MenuItemLabelEx>(buttons()).size(), expected.size());
    for (const Expected& e : expected) {
        MenuItemLabelEx* item = button(e.image);
        ASSERT_NE(item, nullptr) << "image " << e.image;
        EXPECT_EQ(item->getPosition(), e.at) << "image " << e.image;
        EXPECT_NEAR(item->getScaleX(), c.rescaleX, 1e-4f);
        EXPECT_NEAR(item->getScaleY(), c.rescaleY, 1e-4f);
        EXPECT_TRUE(item->rect().containsPoint(e.at));
    }

    std::vector<engine::Label*> labels = childrenOf<engine::Label>(layer);
    if (c.bestScore == 0) {
        EXPECT_TRUE(labels.empty()) << "no best score yet: neither the title nor a number";
    } else {
        // Both labels have z-order 0, so childrenOf returns them in the order they were added: the
        // title, then the number.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->getString(), "High Score");
        EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(360, 1100));
        EXPECT_EQ(labels[1]->getString(), std::to_string(c.bestScore));
        EXPECT_EQ(labels[1]->getPosition(), engine::Vec2(360, 1030));
        for (engine::Label* label : labels) {
            EXPECT_EQ(label->getFontFile(), "fonts/UTM BanqueB.ttf");
            EXPECT_FLOAT_EQ(label->getFontSize(), 50);
            EXPECT_TRUE(label->hasFont());
            EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
            EXPECT_EQ(label->getLocalZOrder(), 0);
            EXPECT_GT(label->getContentSize().width, 0);
        }
    }
}

// The axis that is stretched more is scaled down to match the other. ShortFrame has sx = 720 / 720
// = 1 and sy = 1000 / 1200 = 0.833, so x becomes 0.833. TallFrame has sx = 1080 / 720 = 1.5 and sy
// = 2340 / 1200 = 1.95, so y becomes 1.5 / 1.95 = 0.769.
INSTANTIATE_TEST_SUITE_P(
    Launches, MenuLayoutTest,
    testing::Values(LayoutCase{"FirstLaunch", 0, {720, 1200}, 1, 1}, LayoutCase{"BestScore120", 120, {720, 1200}, 1, 1},
                    LayoutCase{"ShortFrame", 120, {720, 1000}, 1000.f / 1200, 1},
                    LayoutCase{"TallFrame", 0, {1080, 2340}, 1, 1.5f / 1.95f}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(MenuScreenTest, GalaxiesAndRocksAreDrawnInOrderAndStandStill) {
    showMenu();
    InfiniteParallaxNode* sky = static_cast<MenuScreen*>(current())->getBackground();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->getParent(), currentLayer());
    EXPECT_EQ(sky->getLocalZOrder(), -1);
    const auto& records = sky->getParallaxChildren();
    ASSERT_EQ(records.size(), 8u);

    struct Galaxy {
        engine::Vec2 ratio, offset;
        float scale;
    };
    const Galaxy galaxies[] = {{{0, 0.035f}, {300, 1000}, 1.0f}, {{0, 0.04f}, {-200, -200}, 1.3f}, {{0, 0.03f}, {400, 700}, 1.3f}};
    const int drawnInOrder[] = {img::kGalaxy1, img::kGalaxy2, img::kGalaxy3, img::kRock1,
                                img::kRock2,   img::kRock3,   img::kRock4,   img::kRock5};
    // A separate generator with the same seed, so replaying does not use up the game's own
    // numbers. Each of the five rocks takes four draws; one more, one fewer or a swapped pair in
    // the menu shifts the values of that rock and those after it.
    engine::Random replay(menutest::kSeed);
    for (int i = 0; i < 8; ++i) {
        auto* sprite = static_cast<engine::Sprite*>(records[i]->getChild());
        SCOPED_TRACE(i);
        EXPECT_TRUE(shows(sprite, drawnInOrder[i]));
        // Tags run from 1 to 8 in insertion order. InfiniteParallaxNode goes by them when it wraps
        // a child: 1 to 3 keep their x, while 4 and up get a random one.
        EXPECT_EQ(sprite->getTag(), i + 1);
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
        if (i < 3) {
            EXPECT_EQ(records[i]->getRatio(), galaxies[i].ratio);
            EXPECT_EQ(records[i]->getOffset(), galaxies[i].offset);
            EXPECT_FLOAT_EQ(sprite->getScaleX(), galaxies[i].scale);
            // One below the lowest z-order a rock can draw (-8), so galaxies stay behind all
            // rocks.
            EXPECT_EQ(sprite->getLocalZOrder(), -9);
            EXPECT_EQ(sprite->getOpacity(), 255);
        } else {
            // z-order, offset x, offset y, scale: the order the draws are made in.
            const int z = replay.nextInt(-8, -2);
            const int x = replay.nextInt(0, 670);
            const int y = replay.nextInt(100, 1100);
            const int n = replay.nextInt(8, 12);
            EXPECT_EQ(records[i]->getRatio(), engine::Vec2(0, 0.1f));
            EXPECT_EQ(sprite->getLocalZOrder(), z);
            EXPECT_EQ(records[i]->getOffset(), engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
            // n from 8 to 12 gives a scale between 0.8 and 1.2.
            EXPECT_FLOAT_EQ(sprite->getScaleX(), n * 0.1f);
            EXPECT_FLOAT_EQ(sprite->getScaleY(), n * 0.1f);
            EXPECT_EQ(sprite->getOpacity(), 150);
        }
    }
    // Record 5 is the third rock; the sky moves its children in update, which 300 plain frames
    // must not trigger.
    const engine::Vec2 rockAt = records[5]->getChild()->getPosition();
    step(300);
    EXPECT_EQ(records[5]->getChild()->getPosition(), rockAt) << "the menu never steps its sky";
    EXPECT_FLOAT_EQ(sky->getPositionY(), 0);
}

TEST_F(MenuScreenTest, SpaceObjectsCrossAndMeteorsFall) {
    showMenu();
    BaseLayer* layer = currentLayer();
    engine::Sprite* first = spriteShowing(layer, img::kSpace1);
    engine::Sprite* second = spriteShowing(layer, img::kSpace2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getPosition(), engine::Vec2(900, 1400));
    EXPECT_EQ(second->getPosition(), engine::Vec2(-200, 900));

    step(120);  // 2 s: half of the first one's 4 s crossing, two thirds of the second's 3 s
    // Halfway from (900, 1400) to (350, 850) is a move of -550 on both axes, so the full crossing
    // is -1100 and ends at (-200, 300). The second object covers 1100 x 2/3 = 733.3, which takes
    // it from (-200, 900) to (533.3, 166.7).
    EXPECT_NEAR(first->getPositionX(), 350, 1);
    EXPECT_NEAR(first->getPositionY(), 850, 1);
    EXPECT_NEAR(second->getPositionX(), 533.3f, 1);
    EXPECT_NEAR(second->getPositionY(), 166.7f, 1);
    step(180);  // 5 s: the first waits at its start, the second is on its way again after 3 s + 3 s
    EXPECT_EQ(first->getPosition(), engine::Vec2(900, 1400));
    step(300);  // 10 s: the first is half-way across again (4 s + 4 s + 2 s)
    EXPECT_NEAR(first->getPositionX(), 350, 1);

    std::vector<engine::ParticleMeteor*> meteors = childrenOf<engine::ParticleMeteor>(layer);
    ASSERT_EQ(meteors.size(), 1u);
    engine::ParticleMeteor* m = meteors.front();
    EXPECT_EQ(m->getPosition(), engine::Vec2(200, 300));
    EXPECT_EQ(m->getLocalZOrder(), 0);
    EXPECT_EQ(m->getTotalParticles(), 200);
    EXPECT_EQ(m->getPositionType(), engine::ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(m->getTexture(), MySprite::getTexttureCacle(img::kStars));
    EXPECT_EQ(m->getGravity(), engine::Vec2(0, -30));
    EXPECT_EQ(m->getPosVar(), engine::Vec2(500, 850));
    EXPECT_FLOAT_EQ(m->getAngle(), 90);
    EXPECT_FLOAT_EQ(m->getAngleVar(), 80);
    EXPECT_FLOAT_EQ(m->getLife(), 5);
    EXPECT_FLOAT_EQ(m->getStartSpinVar(), -20);
    EXPECT_GT(m->getParticleCount(), 0u) << "falling by now";
}

TEST_F(MenuScreenTest, ShowsTheBannerTwiceAndPlaysTheMenuMusic) {
    app->startApp();
    // Drops what start-up has logged, so the count below covers showMenu alone. Each attempt to
    // call showBanner leaves one such line here, because the Java method is not found.
    log.clear();
    showMenu();
    EXPECT_EQ(log.count("Can't not find static method showBanner"), 2u) << "onCreate and onLayerCreated";
    EXPECT_EQ(currsoundbg, "sound/bg2.mp3");
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(MenuScreenTest, SoundButtonSwitchesIconAndStoredMusicVolume) {
    app->startApp();
    showMenu();
    MenuItemLabelEx* sound = button(img::kBtSoundon);
    ASSERT_NE(sound, nullptr);
    // The sprite is fetched once and kept, since a tap changes its image rather than replacing it;
    // looking the button up again by kBtSoundon would fail after the first tap.
    auto* icon = static_cast<engine::Sprite*>(sound->getLabel());
    const engine::Vec2 at = menutest::worldPosition(sound);

    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 0) << "switching off plays no click";
    EXPECT_TRUE(shows(icon, img::kBtSoundoff));
    EXPECT_FALSE(app->soundIsPlay());
    // The default of -1 tells a stored volume of 0 from a key that was never written.
    EXPECT_FLOAT_EQ(settings().getFloatForKey("vmusicapp", -1), 0);
    EXPECT_FALSE(isPlayingBG());

    EXPECT_EQ(effectsStartedDuring([&] { tap(at); }), 1) << "the click, before sound is on";
    EXPECT_TRUE(shows(icon, img::kBtSoundon));
    EXPECT_TRUE(app->soundIsPlay());
    EXPECT_FLOAT_EQ(settings().getFloatForKey("vmusicapp", -1), 1);
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(MenuScreenTest, SoundButtonShowsOffWhenSoundIsOff) {
    app->startApp();
    // Switched off before the menu exists, so this checks the icon chosen while building, not the
    // change made by a tap.
    app->setSoundOn_Off(false);
    showMenu();
    EXPECT_EQ(button(img::kBtSoundon), nullptr);
    EXPECT_NE(button(img::kBtSoundoff), nullptr);
}

TEST_F(MenuScreenTest, ShareAndRateClickThenCallTheJavaSide) {
    app->startApp();
    showMenu();
    const engine::Vec2 share = menutest::worldPosition(button(img::kBtShare));
    const engine::Vec2 rate = menutest::worldPosition(button(img::kBtRate));
    EXPECT_EQ(effectsStartedDuring([&] { tap(share); }), 1);
    EXPECT_EQ(log.count("Can't not find static method share"), 1u);
    EXPECT_EQ(effectsStartedDuring([&] { tap(rate); }), 1);
    EXPECT_EQ(log.count("Can't not find static method linkToStore"), 1u);
    EXPECT_EQ(current()->getLayer(), currentLayer()) << "the menu stays";
}

TEST_F(MenuScreenTest, BackKeyEndsTheMainLoopOtherKeysDoNothing) {
    showMenu();
    // Backspace and Back are different key codes, and just the second may end the loop.
    pressKey(engine::KeyCode::Backspace);
    pressKey(engine::KeyCode::Enter);
    EXPECT_FALSE(director().isEnded());
    pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(app->getScreens().size(), 1u) << "no confirmation, nothing finished";
}

TEST_F(MenuScreenTest, CoveredMenuForgetsItsLayerAndSky) {
    auto* menu = showMenu();
    ASSERT_NE(menu->getBackground(), nullptr);
    // The new screen covers the menu without finishing it, so the pointer stays usable while its
    // layer and sky are gone.
    app->switchScreen(MenuScreen::create());
    EXPECT_EQ(menu->getLayer(), nullptr);
    EXPECT_EQ(menu->getBackground(), nullptr);
    app->finishCurrentScreen();
    EXPECT_EQ(current(), menu);
    EXPECT_NE(menu->getBackground(), nullptr) << "rebuilt with the layer";
    // Shows that the sky hangs on the rebuilt layer and is not a leftover from the old one.
    EXPECT_EQ(menu->getBackground()->getParent(), menu->getLayer());
}

}  // namespace
