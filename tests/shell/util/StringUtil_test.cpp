/*
 * Checks the StringUtil helpers through tables of input and expected output. The UTF-8 functions
 * measure in UTF-16 units and fall back to bytes when a text or a cut cannot be converted, and
 * many of the cases sit on that border.
 */
#include <gtest/gtest.h>

#include "util/StringUtil.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilSplit, ReadsPiecesLikeAStream) {
    struct Case {
        std::string text;
        char delimiter;
        Pieces expected;
    };
    // An empty piece counts when a delimiter follows it, but nothing is added after the last
    // delimiter: "a,b," gives two pieces and "," gives one.
    const Case cases[] = {
        {"2,0,1,3", ',', {"2", "0", "1", "3"}},
        {"0,1", ',', {"0", "1"}},
        {"", ',', {}},
        {"a,,b", ',', {"a", "", "b"}},
        {"a,b,", ',', {"a", "b"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
        {"one", ',', {"one"}},
        {"id1|id2", '|', {"id1", "id2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::split(c.text, c.delimiter), c.expected) << '"' << c.text << '"';
}

TEST(StringUtilCase, MapsOnlyAsciiLetters) {
    // C3 89 is a capital É, yet lower leaves it alone, as only the bytes of ASCII letters change.
    std::string text = "Abc-XYZ \xC3\x89\xE1\xBB\x87 09";
    StringUtil::lower(text);
    EXPECT_EQ(text, "abc-xyz \xC3\x89\xE1\xBB\x87 09");
    StringUtil::upper(text);
    EXPECT_EQ(text, "ABC-XYZ \xC3\x89\xE1\xBB\x87 09");
}

TEST(StringUtilReplaceAll, IgnoresCaseAndNeverRescansReplacements) {
    struct Case {
        std::string text, pattern, replacement, expected;
    };
    // The search goes on behind each inserted text: in "aa" both letters become "aa", which gives
    // four and ends there. Text outside a match keeps its case, as in "HELLO there".
    const Case cases[] = {
        {"hello world", "WORLD", "there", "hello there"},
        {"HELLO WORLD", "world", "there", "HELLO there"},
        {"aaa", "a", "b", "bbb"},
        {"abab", "AB", "x", "xx"},
        {"aa", "a", "aa", "aaaa"},          // replacement contains the pattern: no endless growth
        {"a.b.c", ".", "", "abc"},
        {"nothing here", "zz", "y", "nothing here"},
        {"keep", "", "x", "keep"},          // empty pattern matches nothing
        {"MiXeD mixed", "MIXED", "Ok", "Ok Ok"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::replaceAll(c.text, c.pattern, c.replacement), c.expected) << c.text << " / " << c.pattern;
    }
}

TEST(StringUtilUriEncode, KeepsLettersAndDigitsOnly) {
    struct Case {
        std::string text, expected;
    };
    // Works byte by byte, so "é" becomes two escapes. The marks - . _ ~ are escaped too, although
    // URIs allow them as they are.
    const Case cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"a-b", "a%2Db"},
        {"a b", "a%20b"},
        {".~_", "%2E%7E%5F"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\0\xFF", 2), "%00%FF"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::UriEncode(c.text), c.expected);
}

// "é" is 2 bytes, "ệ" 3 bytes, U+1F600 4 bytes and two UTF-16 units.
const std::string kE = "\xC3\xA9";
const std::string kEdot = "\xE1\xBB\x87";
const std::string kSmile = "\xF0\x9F\x98\x80";

TEST(StringUtilCutUtf8, CutsByCharacters) {
    struct Case {
        std::string text;
        int start, count;
        std::string expected;
    };
    // Start and count are in UTF-16 units, so the smile needs a count of 2. With 1 the half pair
    // cannot be converted, and the same numbers are applied to bytes, giving F0. A start past the
    // end returns the whole text if it is valid UTF-8, but nothing in the byte fallback. The
    // literal "ab\xFF" "cd" is split because c and d would be read as more hex digits.
    const Case cases[] = {
        {"abc", 0, 2, "ab"},
        {"abc", 1, 5, "bc"},                          // past the end: up to the end
        {"abc", 5, 1, "abc"},                         // start past the end: the whole text
        {"abc", 3, 1, "abc"},
        {kE + kEdot + "x", 1, 1, kEdot},
        {kE + kEdot + "x", 0, 2, kE + kEdot},
        {"a" + kSmile + "b", 1, 2, kSmile},
        {"a" + kSmile + "b", 1, 1, std::string("\xF0", 1)},  // splits a surrogate pair: bytes
        {"ab\xFF" "cd", 1, 2, "b\xFF"},               // not UTF-8: bytes
        {"ab\xFF", 7, 2, ""},                         // byte fallback never reads past the end
        {"abc", -2, 2, "ab"},                         // negative start counts from 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::cutUtf8String(c.text, c.start, c.count), c.expected) << c.start << "," << c.count;
    }
}

TEST(StringUtilCutUtf16, ConvertsTheSubstring) {
    struct Case {
        std::u16string text;
        int start, count;
        std::string expected;
    };
    const Case cases[] = {
        {u"abc", 1, 1, "b"},
        {u"abc", 1, 10, "bc"},
        {u"abc", 4, 1, ""},                      // start past the end
        {u"\u00e9\u1ec7", 0, 2, kE + kEdot},
        {u"a\U0001F600", 1, 2, kSmile},
        {u"a\U0001F600", 1, 1, ""},              // lone high surrogate fails to convert
        {std::u16string(1, char16_t(0xDC00)), 0, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::cutUtf816ToUtf8(c.text, c.start, c.count), c.expected);
}

TEST(StringUtilLength, CountsUtf16UnitsOrBytes) {
    struct Case {
        std::string text;
        int expected;
    };
    // Valid text is counted in UTF-16 units: "éệ" has 5 bytes but length 2. If any part is
    // invalid, the length is the byte count of the whole text, so the encoded surrogate gives 3.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {kE + kEdot, 2},
        {kSmile, 2},
        {"a\xFF", 2},                       // invalid byte
        {"\xC3", 1},                        // cut sequence
        {"\xC0\xAF", 2},                    // overlong form
        {"\xED\xA0\x80", 3},                // encoded surrogate
        {"\xF4\x90\x80\x80", 4},            // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::getLengthUtf8String(c.text), c.expected);
}

}  // namespace
