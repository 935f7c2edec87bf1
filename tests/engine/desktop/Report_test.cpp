/*
 * Checks the frame time summary and the JSON report of a desktop run. FrameStats gathers samples
 * and reduces them to median, p99 and maximum; RunReport writes such figures with the run's other
 * data to a file. The report is read back with a JSON parser, so the test depends on fields and
 * values and not on layout.
 */
#include "desktop/Report.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "desktop/FrameStats.h"
#include "support/TempDir.h"

namespace {

TEST(FrameStats, MedianNearestRankP99AndMax) {
    desktop::FrameStats stats;
    // With no samples the summary still works and gives 0 as the maximum.
    EXPECT_EQ(stats.summary().max, 0);
    for (int i = 1; i <= 200; ++i) stats.add(i);  // 1..200 ms
    const desktop::FrameTimes times = stats.summary();
    // An even count averages the middle two: (100 + 101) / 2. The p99 is the sample at rank 0.99 *
    // 200 = 198.
    EXPECT_DOUBLE_EQ(times.median, 100.5);
    EXPECT_DOUBLE_EQ(times.p99, 198);
    EXPECT_DOUBLE_EQ(times.max, 200);
    desktop::FrameStats odd;
    // Added out of order on purpose: sorted they are 1, 3, 5. Rank 0.99 * 3 = 2.97 rounds up to 3,
    // so p99 is 5.
    for (double ms : {5.0, 1.0, 3.0}) odd.add(ms);
    EXPECT_DOUBLE_EQ(odd.summary().median, 3);
    EXPECT_DOUBLE_EQ(odd.summary().p99, 5);
}

TEST(RunReport, WritesTheDocumentedFieldsAndExtras) {
    desktop::RunReport report;
    report.frames = 600;
    // The largest 64-bit unsigned value, which a signed integer or a double could not carry
    // exactly.
    report.seed = 18446744073709551615ull;
    report.screen = "MenuScreen";
    report.screens = {"SplashScreen", "MenuScreen"};
    report.dialogs = {"PauseDialog", "CommonDialog2"};
    report.frameMs = {1.25, 3.5, 9};
    report.frameWidth = 720;
    report.frameHeight = 1000;
    // Extras become top-level fields beside the fixed ones and keep their type; the quotes in the
    // text check the escaping.
    report.extra = {{"score", std::int64_t{1200}}, {"state", std::string("playing \"x\"")}, {"paused", false}};

    testsupport::TempDir dir;
    const std::string path = (dir.path() / "r.json").string();
    ASSERT_TRUE(report.writeTo(path));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();

    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(text.str().c_str()).HasParseError());
    EXPECT_EQ(doc["frames"].GetUint64(), 600u);
    EXPECT_EQ(doc["seed"].GetUint64(), 18446744073709551615ull);
    EXPECT_STREQ(doc["screen"].GetString(), "MenuScreen");
    ASSERT_EQ(doc["screens"].Size(), 2u);
    EXPECT_STREQ(doc["screens"][0].GetString(), "SplashScreen");
    ASSERT_EQ(doc["dialogs"].Size(), 2u);
    EXPECT_STREQ(doc["dialogs"][1].GetString(), "CommonDialog2");
    EXPECT_DOUBLE_EQ(doc["frame_ms"]["median"].GetDouble(), 1.25);
    EXPECT_DOUBLE_EQ(doc["frame_ms"]["p99"].GetDouble(), 3.5);
    EXPECT_DOUBLE_EQ(doc["frame_ms"]["max"].GetDouble(), 9);
    EXPECT_EQ(doc["frame"][0].GetInt(), 720);
    EXPECT_EQ(doc["frame"][1].GetInt(), 1000);
    EXPECT_EQ(doc["score"].GetInt64(), 1200);
    EXPECT_STREQ(doc["state"].GetString(), "playing \"x\"");
    EXPECT_FALSE(doc["paused"].GetBool());

    // writeTo() does not create a missing directory; it reports the failure by returning false.
    EXPECT_FALSE(report.writeTo((dir.path() / "missing-dir" / "r.json").string()));
}

}  // namespace
