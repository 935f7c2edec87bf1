/*
 * Feeds ParserJson good, odd and broken JSON and checks which entries become score models, which
 * values fall back to empty, and when a parse error is logged.
 */
#include <gtest/gtest.h>

#include "ParserData/ParserJson.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/LogCapture.h"

namespace {

class ParserJsonTest : public testing::Test {
protected:
    // Releases autoreleased objects now, so none made by one test lives on into the next.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
    testsupport::LogCapture log;
};

TEST_F(ParserJsonTest, TopLevelArrayGivesOneModelPerUsableEntry) {
    const auto scores = ParserJson::getListScore(
        R"([{"score":9,"user":{"name":"An","id":"1"}},{"score":4,"user":{"name":null,"id":"2"}},{"score":1},7])");
    // Four entries give two models: {"score":1} has no user and 7 is not an object, so both are
    // dropped.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores.at(0)->userId, "1");
    EXPECT_EQ(scores.at(0)->name, "An");
    EXPECT_EQ(scores.at(0)->score, 9);
    EXPECT_EQ(scores.at(1)->name, "");
    EXPECT_EQ(scores.at(1)->score, 4);
    EXPECT_FALSE(log.contains("Parse Err"));
}

TEST_F(ParserJsonTest, NotJsonLogsParseErrAndAnObjectGivesNothing) {
    EXPECT_TRUE(ParserJson::getListScore("[{").empty());
    EXPECT_TRUE(ParserJson::getListScore(nullptr).empty());
    // The cut-off text and the null pointer log one error each. The object parsed next is valid
    // JSON, so the count stays at 2.
    EXPECT_EQ(log.count("Parse Err"), 2u);
    EXPECT_TRUE(ParserJson::getListScore(R"({"data":[]})").empty());
    EXPECT_EQ(log.count("Parse Err"), 2u);
}

TEST_F(ParserJsonTest, GetStringIsEmptyForNullAndNonStrings) {
    rapidjson::Document document;
    document.Parse(R"({"s":"Vi\u1ec7t","n":null,"i":3})");
    EXPECT_EQ(ParserJson::getString(document["s"]), "Vi\xE1\xBB\x87t");
    EXPECT_EQ(ParserJson::getString(document["n"]), "");
    EXPECT_EQ(ParserJson::getString(document["i"]), "");
    EXPECT_EQ(ParserJson::getMember(document, "missing"), nullptr);
    // Asking a number for a member gives null as well, so callers can chain lookups without
    // checking the type first.
    EXPECT_EQ(ParserJson::getMember(document["i"], "s"), nullptr);
}

}  // namespace
