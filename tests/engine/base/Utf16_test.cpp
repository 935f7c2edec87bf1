/*
 * Checks the conversions between UTF-8 and UTF-16 in their strict and repairing forms. Well-formed
 * texts must convert both ways with the same result from either form. For ill-formed input the
 * strict functions return nullopt, while the others put U+FFFD in place of what can't be decoded.
 */
#include "engine/base/Utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/Utf8.h"

namespace {

using engine::utf16ToUtf8;
using engine::utf8ToUtf16;

// A UTF-8 text and the UTF-16 it converts to (for ill-formed UTF-8: the repaired conversion).
struct TextCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

std::string caseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class Utf16RoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(Utf16RoundTrip, ConvertsBothWaysStrictOrNot) {
    const TextCase& c = GetParam();
    EXPECT_TRUE(engine::isValidUtf8(c.utf8));
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(engine::strictUtf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(engine::strictUtf16ToUtf8(c.utf16), c.utf8);
}

// The "nul" texts give their length, as a plain literal would end at the embedded zero. For
// "non_bmp", U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower
// ten, 0x200, give DE00.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    testing::Values(TextCase{"empty", "", u""}, TextCase{"ascii", "Gnatwing 2,0,1,3", u"Gnatwing 2,0,1,3"},
                    TextCase{"nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                    TextCase{"two_bytes", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
                    TextCase{"three_bytes", "Vi\xE1\xBB\x87t", u"Vi\u1EC7t"},
                    TextCase{"bmp_edge", "\xEF\xBF\xBF", u"\uFFFF"},
                    TextCase{"replacement_character_itself", "\xEF\xBF\xBD", u"\uFFFD"},
                    TextCase{"non_bmp", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                    TextCase{"max_code_point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"}),
    caseName);

class IllFormedUtf8Input : public testing::TestWithParam<TextCase> {};

TEST_P(IllFormedUtf8Input, IsRefusedStrictlyAndRepairedOtherwise) {
    const TextCase& c = GetParam();
    EXPECT_FALSE(engine::isValidUtf8(c.utf8));
    EXPECT_EQ(engine::strictUtf8ToUtf16(c.utf8), std::nullopt);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    // The expected bytes come from the repaired UTF-16, so both repairs must place the same number
    // of replacement characters.
    EXPECT_EQ(engine::sanitizedUtf8(c.utf8), utf16ToUtf8(c.utf16));
}

// A cut-off but valid start of a sequence counts as one error, so E2 82 gives one U+FFFD. In E0 80
// AF the second byte can't follow E0, so each byte is an error of its own and gives three. The "z"
// after an escape also ends it, not being a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Bytes, IllFormedUtf8Input,
    testing::Values(TextCase{"lone_continuation", "a\x80z", u"a\uFFFDz"},
                    TextCase{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    TextCase{"overlong_three_bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    TextCase{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    TextCase{"above_max", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    TextCase{"lead_past_f4", "\xF5\x80", u"\uFFFD\uFFFD"},
                    TextCase{"truncated_at_end", "ok\xE2\x82", u"ok\uFFFD"},
                    TextCase{"truncated_before_ascii", "\xF0\x9F\x98z", u"\uFFFDz"}),
    caseName);

TEST(Utf16, LoneSurrogatesAreRefusedStrictlyAndRepairedOtherwise) {
    for (const std::u16string& lone : {std::u16string(u"a\xD83Dz"), std::u16string(u"a\xDE00z"),
                                       std::u16string(u"a\xDE00\xD83Dz"), std::u16string(u"a\xD83D")}) {
        EXPECT_EQ(engine::strictUtf16ToUtf8(lone), std::nullopt);
    }
    EXPECT_EQ(utf16ToUtf8(u"a\xD83Dz"), "a\xEF\xBF\xBDz");
    // A low surrogate followed by a high one is no pair, so each is replaced separately; EF BF BD
    // is U+FFFD in UTF-8.
    EXPECT_EQ(utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
}

}  // namespace
