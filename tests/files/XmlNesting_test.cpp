/*
 * Checks xmlElementDepth, which gives the deepest nesting of elements in a text, against markup
 * that a simple count of brackets would get wrong. The inputs need not be well-formed: unclosed,
 * stray and cut-off tags have an expected depth as well.
 */
#include "ParserData/XmlNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct DepthCase {
    const char* name;
    std::string xml;
    int depth;
    friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};

class XmlNestingCases : public testing::TestWithParam<DepthCase> {};

TEST_P(XmlNestingCases, CountsOnlyRealElements) { EXPECT_EQ(xmlElementDepth(GetParam().xml), GetParam().depth); }

// Large repeats make a miscount obvious: 1000 closed siblings under one root stay at 2, while 1000
// open tags reach 1000. Stray end tags must not push the depth below zero, or 500 of them would
// hide the 300 elements that follow. A quote inside a name opens no value, so the tag still ends
// at its '>' and the 300 after it count, giving 301. A tag cut off by the end counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlNestingCases,
    testing::Values(
        DepthCase{"Flat", "<id>42</id>", 1}, DepthCase{"Nested", "<a><b><c/></b></a>", 3},
        DepthCase{"SelfClosingSiblings", "<r>" + repeated("<a/>", 1000) + "</r>", 2},
        DepthCase{"ClosedSiblings", "<r>" + repeated("<a>x</a>", 1000) + "</r>", 2},
        DepthCase{"SlashGreaterInText", repeated("<a>/>", 1000), 1000},
        DepthCase{"SlashGreaterInAttribute", repeated("<a v=\"/>\">", 1000), 1000},
        DepthCase{"GreaterInAttribute", repeated("<a v='>'/>", 1000), 1},
        DepthCase{"StrayEndTagsFirst", repeated("</a>", 500) + repeated("<a>", 300), 300},
        DepthCase{"ElementsInAComment", "<r><!--" + repeated("<a>", 1000) + "--></r>", 1},
        DepthCase{"ElementsInCdata", "<r><![CDATA[" + repeated("<a>", 1000) + "]]></r>", 1},
        DepthCase{"ElementsInADeclaration", "<?xml version=\"1.0\"?><?pi " + repeated("<a>", 1000) + "?><r/>", 1},
        DepthCase{"ElementsInADoctypeSubset", "<!DOCTYPE r [" + repeated("<!ENTITY e 'x'>", 3) + "]><r/>", 1},
        // Without white space it is no doctype: the parser skips to the first '>' only.
        DepthCase{"BracketAfterNoDoctype", "<!DOCTYPEx [>" + repeated("<a>", 300) + "]>", 300},
        DepthCase{"QuoteInAnElementName", "<a'b>" + repeated("<a>", 300), 301},
        DepthCase{"QuoteInAnAttributeName", "<a b'c='v'>" + repeated("<a>", 300), 301},
        DepthCase{"SpacedAttributes", "<a  b = 'x>' c=\"/>\" >" + repeated("<a/>", 5), 2},
        DepthCase{"UnterminatedTag", "<a b=\"", 1}, DepthCase{"NoMarkup", "just text", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
