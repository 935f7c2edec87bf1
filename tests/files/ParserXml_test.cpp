/*
 * Checks the two readers of ParserXml: getUserId, which takes a number from the first element of
 * an XML text, and parDesVideo, which decodes a base64 text and strips its tags. The table of
 * cases separates two kinds of failure: 0 for an element without a usable number, -1 for a text
 * that is rejected or has no element. Very deep inputs are part of it, since they must be turned
 * down and not followed to the bottom.
 */
#include "ParserData/ParserXml.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "util/base64.h"

namespace {

struct UserIdCase {
    const char* name;
    std::string xml;
    int expected;
    friend void PrintTo(const UserIdCase& c, std::ostream* os) { *os << c.name; }
};

// Properly closed nesting: a depth of 2 gives <a><a></a></a>.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class UserIdCases : public testing::TestWithParam<UserIdCase> {};

TEST_P(UserIdCases, ReadsTheFirstElementsLeadingNumber) {
    testsupport::LogCapture log;
    EXPECT_EQ(ParserXml::getUserId(GetParam().xml.c_str()), GetParam().expected);
}

// The nesting limit lies between the two cases around it: with the outer element they are 101 and
// 301 deep. The later deep cases hide their depth behind "/>" in text or a quote in a name, while
// 300 tags inside a comment must not count. A number too large for an int reads as 0, not as a
// cut-off value.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserIdCases,
    testing::Values(UserIdCase{"Number", "<id>42</id>", 42}, UserIdCase{"WithDeclaration", "<?xml version=\"1.0\"?><r>7</r>", 7},
                    UserIdCase{"LeadingDigitsOnly", "<id> 12ab</id>", 12}, UserIdCase{"NotANumber", "<id>abc</id>", 0},
                    UserIdCase{"EmptyElement", "<id/>", 0}, UserIdCase{"Negative", "<id>-5</id>", -5},
                    UserIdCase{"Huge", "<id>99999999999999999999</id>", 0},
                    UserIdCase{"NoElements", "", -1}, UserIdCase{"OnlyWhitespace", "  \n ", -1},
                    UserIdCase{"Unclosed", "<id>42", -1}, UserIdCase{"Mismatched", "<a><b>1</a></b>", -1},
                    UserIdCase{"NotXml", "{\"id\": 42}", -1},
                    UserIdCase{"DeeplyNested", std::string(200000, '<') + "a>", -1},
                    UserIdCase{"NestedWithinTheLimit", "<r>5" + nested(100) + "</r>", 5},
                    UserIdCase{"NestedPastTheLimit", "<r>5" + nested(300) + "</r>", -1},
                    UserIdCase{"SlashGreaterInDeepText", repeated("<a>/>", 50000), -1},
                    UserIdCase{"QuoteInAnElementNameBeforeDeepNesting", "<a'>" + repeated("<a>", 50000), -1},
                    UserIdCase{"ElementsInACommentAreNoNesting", "<r>5<!--" + repeated("<a>", 300) + "--></r>", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParserXmlTest, BrokenXmlIsLoggedAndNullIsMinusOne) {
    testsupport::LogCapture log;
    EXPECT_EQ(ParserXml::getUserId("<id>1</x>"), -1);
    EXPECT_TRUE(log.contains("not well-formed XML"));
    EXPECT_EQ(ParserXml::getUserId(nullptr), -1);
}

TEST(ParserXmlTest, DescriptionLosesItsParagraphAndBreakTags) {
    // Nothing takes the place of a removed tag, so the words on both sides of the break run
    // together as "fastshoot".
    const std::string html = "<p>Fly fast<br />shoot first</p><p>win</p>";
    const std::string coded = base64_encode(reinterpret_cast<const unsigned char*>(html.data()), html.size());
    EXPECT_EQ(ParserXml::parDesVideo(coded), "Fly fastshoot firstwin");
    EXPECT_EQ(ParserXml::parDesVideo(""), "");
    const std::string plain = "no tags here";
    EXPECT_EQ(ParserXml::parDesVideo(base64_encode(reinterpret_cast<const unsigned char*>(plain.data()), plain.size())),
              plain);
}

}  // namespace
