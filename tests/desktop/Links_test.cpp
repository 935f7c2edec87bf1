// Share, rate, store and web links on the desktop: a toast says what would happen, the address is
// logged, and only with an opener (--open-links) and only an http(s) address is opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/FBHelper.h"
#include "bridge/GameHelper.h"
#include "framework/Toast.h"
#include "tests/desktop/PlatformFixture.h"

namespace {

// One row of the table: the bridge call to make, the exact text of the single toast it must show,
// and the address it leads to.
struct LinkCase {
    const char* name;
    std::function<void()> call;
    const char* toast;
    const char* address;  // logged and opened; "" for none
};

// The opener passed to the platform captures nothing and appends here. The list outlives each
// test, so the fixture has to empty it.
std::vector<std::string> opened;

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// Serves both TEST_P and TEST_F. GetParam() may be called only from the parameterised test, so the
// fixture itself must not use it.
class LinkTest : public desktoptest::PlatformTest, public testing::WithParamInterface<LinkCase> {
protected:
    LinkTest() : PlatformTest({desktop::AdsMode::Fill, [](const std::string& address) { opened.push_back(address); }}) {
        opened.clear();
    }

    // A toast may be on screen as a child of the scene or still queued behind another one. Both
    // places are read, those on screen first, so a surplus toast can't hide in the queue.
    std::vector<std::string> toastsShown() const {
        std::vector<std::string> texts;
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* toast = dynamic_cast<Toast*>(child)) texts.push_back(toast->getText());
        }
        for (Toast* waiting : Toast::mListWait4Show()) texts.push_back(waiting->getText());
        return texts;
    }
};

TEST_P(LinkTest, ShowsItsToastAndFollowsItsAddress) {
    GetParam().call();
    EXPECT_EQ(toastsShown(), std::vector<std::string>{GetParam().toast});
    const std::string address = GetParam().address;
    // Comparing whole lists also catches an address that is opened twice, or one opened when the
    // case has none.
    EXPECT_EQ(opened, address.empty() ? std::vector<std::string>{} : std::vector<std::string>{address});
    if (!address.empty()) {
        EXPECT_TRUE(log.contains("Desktop link: " + address));
    }
    // The bridge logs this text when nothing answers a call, as the last test shows with
    // gameChallenge.
    EXPECT_FALSE(log.contains("Can't not find static method"));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LinkTest,
    testing::Values(LinkCase{"Share", [] { GameHelper::shareApp("", "Gnatwing"); }, "Shared: a link to Gnatwing", ""},
                    LinkCase{"Rate", [] { GameHelper::rate(); }, "Opening the store page to rate the game",
                             "https://gnatwing.example/store"},
                    LinkCase{"Store", [] { GameHelper::gotoStore("wingmate"); }, "Opening the store page",
                             "https://gnatwing.example/store/wingmate"},
                    LinkCase{"Web", [] { GameHelper::openWeb("https://promo.example/a?b=1"); }, "Opening the web page",
                             "https://promo.example/a?b=1"}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(LinkTest, AnAddressThatIsNotTheWebIsLoggedButNeverOpened) {
    GameHelper::openWeb("file:///etc/passwd");
    EXPECT_TRUE(log.contains("Desktop link: file:///etc/passwd"));
    EXPECT_TRUE(log.contains("not opened"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkTest, AHostileAddressIsLoggedEscapedOnOneLineAndNeverOpened) {
    // Drops the lines logged during set-up, so the loop below looks only at what this call wrote.
    log.clear();
    GameHelper::openWeb("http://\nINFO forged line");
    EXPECT_TRUE(opened.empty());
    // The newline is logged as the four characters \x0a. Written raw, it would start a second log
    // line reading "INFO forged line".
    EXPECT_TRUE(log.contains("Desktop link: http://\\x0aINFO forged line"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// Takes the fixture's default options, which set no opener.
class NoOpenerTest : public desktoptest::PlatformTest {};

TEST_F(NoOpenerTest, WithoutOpenLinksTheAddressIsOnlyLoggedAndUnknownCallsStayMissing) {
    GameHelper::rate();
    EXPECT_TRUE(log.contains("Desktop link: https://gnatwing.example/store"));
    FBHelper::gameChallenge("a", "b", 1);
    EXPECT_TRUE(log.contains("Can't not find static method gameChallenge"));
}

}  // namespace
