// JSON from outside is parsed without recursion and refused past a nesting limit, so a deep
// enough text can no longer overflow the stack of whoever reads it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ParserData/JsonParse.h"
#include "ParserData/ParserJson.h"
#include "bridge/FBHelper.h"
#include "bridge/FBgetScoreDelegate.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/LogCapture.h"

namespace {

// Repeats open, then adds inner, then repeats close. With close left empty the text stays
// unclosed, or is merely a flat repetition if open is complete in itself, as "[]," is.
std::string nested(const std::string& open, std::size_t depth, const std::string& inner = "",
                   const std::string& close = "") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// The crashing input: about 200,000 opening brackets and nothing else.
const std::string kBracketFlood(200000, '[');

// The two flags are separate because a broken text also fails to parse, yet must not be reported
// as too deep.
struct ParseCase {
    const char* name;
    std::string text;
    bool parsed;
    bool tooDeep;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class JsonParseCases : public testing::TestWithParam<ParseCase> {
protected:
    testsupport::LogCapture log;
};

TEST_P(JsonParseCases, ParsesOrRefusesWithoutRecursion) {
    const ParseCase& c = GetParam();
    rapidjson::Document document;
    EXPECT_EQ(parseJson(c.text, document), c.parsed);
    if (!c.parsed) {
        // A refused text must leave a null document, so that no half-built tree can be read.
        EXPECT_TRUE(document.IsNull());
    }
    EXPECT_EQ(log.contains("JSON: nested deeper than 64 levels"), c.tooDeep);
}

// 64 levels parse and 65 do not, for arrays and objects alike. The wide text holds 100,001 empty
// arrays but is only two levels deep, so the limit concerns depth and not length. A second value
// after the first is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParseCases,
    testing::Values(ParseCase{"object", R"({"a":[1,{"b":null}],"c":"d"})", true, false},
                    ParseCase{"arrays_at_the_limit", nested("[", 64, "", "]"), true, false},
                    ParseCase{"arrays_one_past_the_limit", nested("[", 65, "", "]"), false, true},
                    ParseCase{"objects_one_past_the_limit", nested(R"({"k":)", 65, "1", "}"), false, true},
                    ParseCase{"bracket_flood", kBracketFlood, false, true},
                    ParseCase{"wide_but_shallow", "[" + nested("[],", 100000) + "[]]", true, false},
                    ParseCase{"cut_off", R"({"data":[{"score":)", false, false},
                    ParseCase{"two_values", "[1] [2]", false, false},
                    ParseCase{"empty", "", false, false}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(JsonParse, AFilledDocumentIsLeftNullWhenTheNextTextFails) {
    rapidjson::Document document;
    // Fills the document first, so a failing parse that merely left it alone would still show the
    // old array.
    ASSERT_TRUE(parseJson("[1,2]", document));
    EXPECT_FALSE(parseJson("[1,", document));
    EXPECT_TRUE(document.IsNull());
}

class ScoreListCounter final : public FBgetScoreDelegate {
public:
    void onGetScores(engine::RefVector<ScoreModel> scores) override {
        ++lists;
        lastSize = scores.size();
    }
    int lists = 0;
    // Starts at a value the test does not expect, so a 0 afterwards proves that an empty list
    // really arrived.
    std::size_t lastSize = 99;
};

class DeepScoreJson : public testing::Test {
protected:
    // Empties the autorelease pool, so objects a test has left there do not live on into the next
    // one.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
    testsupport::LogCapture log;
};

TEST_F(DeepScoreJson, ScoreListParserRefusesTheBracketFlood) {
    EXPECT_TRUE(ParserJson::getListScore(kBracketFlood.c_str()).empty());
    EXPECT_TRUE(log.contains("Parse Err"));
}

TEST_F(DeepScoreJson, SocialScoreAnswerRefusesTheBracketFloodAndStillAnswersTheDelegate) {
    ScoreListCounter delegate;
    // Registers the delegate, which has to happen before the answer is handed in by hand on the
    // next line.
    FBHelper::getScores(&delegate);
    // The flood sits inside an object, as the value of data, so the nesting limit must also hold
    // below the top level.
    FBHelper::getInstance()->onGetScores(1, R"({"data":)" + kBracketFlood);
    // A refused answer still calls the delegate, exactly once and with an empty list, so whoever
    // waits for scores is not left waiting.
    EXPECT_EQ(delegate.lists, 1);
    EXPECT_EQ(delegate.lastSize, 0u);
    EXPECT_TRUE(log.contains("onGetScores 0"));
}

}  // namespace
