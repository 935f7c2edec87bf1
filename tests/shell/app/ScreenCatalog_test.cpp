/*
 * Checks that the screen catalog builds the installed screen types, and that with nothing
 * installed it returns null and logs what is missing. One table drives both tests, pairing each
 * factory call with its log name and expected type. The last test installs a recording splash and
 * starts the application manager on it.
 */
#include "app/ScreenCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "framework/BaseDialog.h"
#include "gameplay/PlayScreen.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "screens/SplashScreen.h"
#include "shell/framework/ShellFixture.h"

namespace {

using shelltest::ShellTest;

struct CatalogEntry {
    const char* what;
    std::function<engine::Ref*()> make;
    const std::type_info& made;
};

// The lambdas ask the catalog when they are called, not when the table is built, so they see
// whatever a test has installed by then.
const CatalogEntry kEntries[] = {
    {"splash screen", [] { return ScreenCatalog::makeSplash(); }, typeid(SplashScreen)},
    {"menu screen", [] { return ScreenCatalog::makeMenu(); }, typeid(MenuScreen)},
    {"play screen", [] { return ScreenCatalog::makePlay(); }, typeid(PlayScreen)},
    {"pause dialog", [] { return ScreenCatalog::makePause(); }, typeid(PauseDialog)},
};

TEST_F(ShellTest, TheInstalledGameScreensAreWhatTheCatalogMakes) {
    for (const CatalogEntry& entry : kEntries) {
        engine::Ref* made = entry.make();
        ASSERT_NE(made, nullptr) << entry.what;
        // typeid on the dereferenced pointer gives the object's actual type, so a subclass would
        // not pass.
        EXPECT_EQ(typeid(*made), entry.made) << entry.what;
    }
}

TEST_F(ShellTest, AnEmptyCatalogMakesNothingAndSaysWhatIsMissing) {
    ScreenCatalog::install({});
    for (const CatalogEntry& entry : kEntries) {
        EXPECT_EQ(entry.make(), nullptr) << entry.what;
        EXPECT_TRUE(log.contains(std::string("no ") + entry.what + " installed")) << entry.what;
    }
}

// The application manager starts on whatever splash the catalog holds, not on a screen it knows.
std::vector<std::string>* gJournal = nullptr;

TEST_F(ShellTest, TheManagerStartsOnTheInstalledSplash) {
    // The factory lambda captures nothing and reaches the fixture's journal through this global.
    // It is cleared at the end because the journal goes away with the fixture.
    gJournal = &journal;
    ScreenCatalog::install({.splash = []() -> BaseScreen* { return shelltest::RecordingScreen::create("first", gJournal); }});
    app->startApp();
    ASSERT_NE(app->getCurrentScreen(), nullptr);
    const BaseScreen& current = *app->getCurrentScreen();
    EXPECT_EQ(typeid(current), typeid(shelltest::RecordingScreen));
    EXPECT_EQ(journal.front(), "first.onCreate");
    gJournal = nullptr;
}

}  // namespace
