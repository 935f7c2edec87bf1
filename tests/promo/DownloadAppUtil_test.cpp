/*
 * Checks the two text lists that DownloadAppUtil keeps in Settings: install steps as
 * "scheme,digit;" entries, and sent schemes joined by ";". The tests compare the raw stored
 * strings as well as the results, because text already on a device must stay readable. Some write
 * a string straight into Settings first, to try lists the utility would not produce itself. Each
 * test has its own temporary directory as the writable path and closes Settings at the end.
 */
#include "AdvGame/DownloadAppUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Settings;

class DownloadAppUtilTest : public testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setWritablePath(dir.withSlash()); }
    // Runs before the members are destroyed, so Settings is closed before its directory goes away.
    void TearDown() override { Settings::instance().close(); }

    static std::string steps() { return Settings::instance().getStringForKey("listurlSchemesstate1"); }
    static std::string sent() { return Settings::instance().getStringForKey("listurlSchemesstate2"); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(DownloadAppUtilTest, InstallStepsAreSetReadAndRemovedInTheirStoredForm) {
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("game.a"), -1);
    DownloadAppUtil::addTolistAppStep1("game.a", 0);
    DownloadAppUtil::addTolistAppStep1("game.b", 1);
    EXPECT_EQ(steps(), "game.a,0;game.b,1;");
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("game.a"), 0);
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("game.b"), 1);

    // A scheme already listed gets its digit replaced in place, so the order of the entries stays
    // the same.
    DownloadAppUtil::addTolistAppStep1("game.a", 2);
    EXPECT_EQ(steps(), "game.a,2;game.b,1;");
    // The result is not the stored digit: 0 gives 0, 2 gives 1, and a scheme that is not listed
    // gives -1.
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("game.a"), 1);

    DownloadAppUtil::removeAppStep1("game.a");
    EXPECT_EQ(steps(), "game.b,1;");
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("game.a"), -1);
}

TEST_F(DownloadAppUtilTest, APartOfALongerSchemeIsNotThatScheme) {
    // "app,1;" is also the tail of "myapp,1;", so a plain text search would find a scheme that is
    // not there.
    Settings::instance().setStringForKey("listurlSchemesstate1", "myapp,1;");
    Settings::instance().setStringForKey("listurlSchemesstate2", "myapp;other");
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("app"), -1);
    EXPECT_FALSE(DownloadAppUtil::checkAppDownload("app"));
    // The separator is no part of a scheme, so a name that includes it must not match.
    EXPECT_FALSE(DownloadAppUtil::checkAppDownload("other;"));

    // Removing a scheme that is not listed must leave "myapp" whole; the add that follows then
    // appends a new entry.
    DownloadAppUtil::removeAppStep1("app");
    DownloadAppUtil::addTolistAppStep1("app", 0);
    EXPECT_EQ(steps(), "myapp,1;app,0;");
    DownloadAppUtil::removeAppStep1("app");
    EXPECT_EQ(steps(), "myapp,1;");

    DownloadAppUtil::addTolistAppDownload("app");
    // "myapp" is already the first entry, so only "app" is appended.
    DownloadAppUtil::addTolistAppDownload("myapp");
    EXPECT_EQ(sent(), "myapp;other;app");
    EXPECT_TRUE(DownloadAppUtil::checkAppDownload("app"));
}

TEST_F(DownloadAppUtilTest, TheSentListStartsWithoutASeparator) {
    DownloadAppUtil::addTolistAppDownload("first");
    DownloadAppUtil::addTolistAppDownload("second");
    DownloadAppUtil::addTolistAppDownload("first");
    EXPECT_EQ(sent(), "first;second");
}

TEST_F(DownloadAppUtilTest, ListsStoredByAnOlderBuildReadBackUnchanged) {
    // An older build appended without checking whole entries, and its last entry may lack ";".
    const std::string oldSteps = "myapp,1;app,0;app,1;tail,3";
    Settings::instance().setStringForKey("listurlSchemesstate1", oldSteps);
    // With two entries for one scheme the first one counts, here the 0.
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("app"), 0);
    // The last entry is read even though no ";" closes it.
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("tail"), 1);
    // Setting the digit that is already stored changes nothing, not even to close the last entry.
    DownloadAppUtil::addTolistAppStep1("myapp", 1);
    EXPECT_EQ(steps(), oldSteps);
    DownloadAppUtil::removeAppStep1("tail");
    EXPECT_EQ(steps(), "myapp,1;app,0;app,1;");
}

TEST_F(DownloadAppUtilTest, StatesAndSchemesThatBreakTheStoredFormAreRefused) {
    Settings::instance().setStringForKey("listurlSchemesstate1", "a,1;");
    // One below and one above the single digits 0 to 9.
    for (int state : {-1, 10}) DownloadAppUtil::addTolistAppStep1("a", state);
    DownloadAppUtil::addTolistAppStep1("b;c", 1);
    DownloadAppUtil::addTolistAppStep1("", 1);
    DownloadAppUtil::addTolistAppDownload("x,y");
    EXPECT_EQ(steps(), "a,1;");
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(log.count("not one digit"), 2u);
    // The three are "b;c" and "x,y", which contain separators, and the empty scheme.
    EXPECT_EQ(log.count("cannot be stored"), 3u);
}

}  // namespace
