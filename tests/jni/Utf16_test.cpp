/*
 * Checks the conversions between UTF-8 and UTF-16 with tables of cases. Well-formed text must
 * convert exactly in both directions; ill-formed input must yield U+FFFD and keep the characters
 * around it, and is checked one way only because the original can't be recovered.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/jni/Utf16.h"

namespace {

using engine::jni::utf16ToUtf8;
using engine::jni::utf8ToUtf16;

struct WellFormed {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    // Makes a failing case print its name instead of its raw bytes.
    friend void PrintTo(const WellFormed& c, std::ostream* os) { *os << c.name; }
};

class Utf16RoundTrip : public testing::TestWithParam<WellFormed> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
    const WellFormed& c = GetParam();
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
}

// U+FFFF is the last code point that fits one unit. Above it, 0x10000 is subtracted and the rest
// split: 0x1F600 leaves 0xF600, giving D83D and DE00.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    testing::Values(WellFormed{"empty", "", u""}, WellFormed{"ascii", "Gnatwing 2,0,1,3", u"Gnatwing 2,0,1,3"},
                    WellFormed{"nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                    WellFormed{"two_bytes", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
                    WellFormed{"three_bytes", "Vi\xE1\xBB\x87t", u"Vi\u1EC7t"},
                    WellFormed{"bmp_edge", "\xEF\xBF\xBF", u"\uFFFF"},
                    WellFormed{"non_bmp", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                    WellFormed{"max_code_point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"}),
    [](const testing::TestParamInfo<WellFormed>& info) { return std::string(info.param.name); });

struct IllFormedUtf8 {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    friend void PrintTo(const IllFormedUtf8& c, std::ostream* os) { *os << c.name; }
};

class Utf8Repair : public testing::TestWithParam<IllFormedUtf8> {};

TEST_P(Utf8Repair, ReplacesEachIllFormedSequence) { EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16); }

// A valid start that is cut short counts once, so E2 82 gives one U+FFFD. Bytes that can't begin
// or continue a valid sequence count singly, so ED A0 80 gives three.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Repair,
    testing::Values(IllFormedUtf8{"lone_continuation", "a\x80z", u"a\uFFFDz"},
                    IllFormedUtf8{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    IllFormedUtf8{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    IllFormedUtf8{"above_max", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    IllFormedUtf8{"truncated_at_end", "ok\xE2\x82", u"ok\uFFFD"},
                    IllFormedUtf8{"truncated_before_ascii", "\xF0\x9F\x98z", u"\uFFFDz"}),
    [](const testing::TestParamInfo<IllFormedUtf8>& info) { return std::string(info.param.name); });

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    // The z after the lone high surrogate must survive, not be swallowed as its missing half. EF
    // BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(utf16ToUtf8(u"a\xD83Dz"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf16ToUtf8(u"\xDE00"), "\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
}

}  // namespace
