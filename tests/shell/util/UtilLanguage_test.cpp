/*
 * Checks how Util turns the device language and the stored graph host into results. The language
 * tests drive it through the LANGUAGE variable, which is process-wide and stays set afterwards, so
 * each test sets its own value first. The avatar tests run on a fixture that gives the engine's
 * file and settings singletons a fresh directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "tests/support/TempDir.h"
#include "util/Util.h"

namespace {

// The desktop engine reads the language from the locale variables; LANGUAGE comes first.
void setDeviceLocale(const char* locale) { ASSERT_EQ(setenv("LANGUAGE", locale, 1), 0); }

TEST(UtilLanguage, IsVnForVietnameseCodesInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"vi", true}, {"VI", true}, {"vi_VN.UTF-8", true}, {"VN", true}, {"vn", true},
        {"en", false}, {"en_US.UTF-8", false}, {"fr", false}, {"C", false},
    };
    for (const auto& [locale, vietnamese] : cases) {
        setDeviceLocale(locale);
        EXPECT_EQ(Util::isVn(), vietnamese) << locale;
    }
}

TEST(UtilLanguage, GetLanguageIsTheEngineCode) {
    setDeviceLocale("de_AT.UTF-8");
    EXPECT_EQ(Util::getLanguage(), "de");
}

class UtilAvatar : public ::testing::Test {
protected:
    // A new directory for each test keeps a host stored by one test from reaching the next, which
    // matters where the default host is expected.
    void SetUp() override { engine::FileUtils::instance().setWritablePath(dir.withSlash()); }
    // Runs before the fixture's members are destroyed, so the settings are closed while their
    // directory still exists.
    void TearDown() override { engine::Settings::instance().close(); }
    testsupport::TempDir dir;
};

TEST_F(UtilAvatar, PictureAddressUsesTheGraphHostSetting) {
    EXPECT_EQ(Util::getUrlFBIcon("12345"),
              std::string(Util::kDefaultGraphHost) + "/12345/picture?type=large&width=200&height=200");
    // The stored host ends with a slash, yet the address must hold only one before the id.
    engine::Settings::instance().setStringForKey(Util::kGraphHostKey, "https://graph.test.example/");
    EXPECT_EQ(Util::getUrlFBIcon("12345"), "https://graph.test.example/12345/picture?type=large&width=200&height=200");
}

TEST_F(UtilAvatar, UserIdStaysOneEncodedPathSegment) {
    engine::Settings::instance().setStringForKey(Util::kGraphHostKey, "https://g.test");
    // The dots are encoded as well as the slash, so ".." cannot act as a step up in the path.
    EXPECT_EQ(Util::getUrlFBIcon("../me?x=1"), "https://g.test/%2E%2E%2Fme%3Fx%3D1/picture?type=large&width=200&height=200");
}

TEST_F(UtilAvatar, AvatarAddressOnlyForNegativeIdsOfKindOne) {
    engine::Settings::instance().setStringForKey(Util::kGraphHostKey, "https://g.test");
    const std::string picture = "https://g.test/77/picture?type=large&width=200&height=200";
    struct Case {
        int avatarId, kind;
        std::string expected;
    };
    const Case cases[] = {{-1, 1, picture}, {-1, 0, ""}, {0, 1, ""}, {3, 2, ""}};
    for (const Case& c : cases) EXPECT_EQ(Util::getUrlAvatar(c.avatarId, c.kind, "77"), c.expected);
    EXPECT_EQ(Util::getUrlAvatar(5), "");
}

}  // namespace
