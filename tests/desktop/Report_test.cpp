/*
 * Checks how frame times are condensed and how a finished run is written out. The statistics take
 * one time per frame and give a median, a 99th percentile and a maximum; the percentiles are
 * compared with a tolerance, the maximum exactly. The report test fills in every kind of field,
 * writes the JSON to a temporary directory and parses it again with rapidjson.
 */
#include "desktop/Report.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "desktop/FrameStats.h"
#include "support/TempDir.h"

namespace {

// Percentiles come from a histogram: within a quarter of a percent of the true ones.
void expectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, expected * 0.0025); }

// With 200 values the median is the mean of the 100th and 101st, 100.5, and the 99th percentile is
// the value of rank 0.99 * 200 = 198. With three values that rank, 2.97, rounds up to 3, which
// picks the largest, 5.
TEST(FrameStats, MedianNearestRankP99AndMax) {
    desktop::FrameStats stats;
    EXPECT_EQ(stats.summary().max, 0);
    for (int i = 1; i <= 200; ++i) stats.add(i);  // 1..200 ms
    const desktop::FrameTimes times = stats.summary();
    expectNear(times.median, 100.5);
    expectNear(times.p99, 198);
    EXPECT_DOUBLE_EQ(times.max, 200);
    desktop::FrameStats odd;
    for (double ms : {5.0, 1.0, 3.0}) odd.add(ms);
    expectNear(odd.summary().median, 3);
    expectNear(odd.summary().p99, 5);
}

TEST(FrameStats, AnHourOfFramesKeepsItsPercentilesAndTimesOutOfRangeCount) {
    desktop::FrameStats stats;
    // 1,080,000 frames of 16.7 ms with one in 50 at 40 ms, then one frame of 0 and one of 10 minutes.
    for (int i = 0; i < 1080000; ++i) stats.add(i % 50 == 0 ? 40.0 : 16.7);
    stats.add(0);
    stats.add(600000);
    // The two extreme times are counted like the others, and the longer one comes back exactly as
    // the maximum.
    EXPECT_EQ(stats.count(), 1080002u);
    const desktop::FrameTimes times = stats.summary();
    expectNear(times.median, 16.7);
    expectNear(times.p99, 40);
    EXPECT_DOUBLE_EQ(times.max, 600000);
}

TEST(RunReport, WritesTheDocumentedFieldsAndExtras) {
    desktop::RunReport report;
    report.frames = 600;
    // A JSON writer that went through a double would lose the last digits of this seed.
    report.seed = 18446744073709551615ull;
    report.screen = "MenuScreen";
    report.screens = {"SplashScreen", "MenuScreen"};
    report.dialogs = {"PauseDialog", "CommonDialog2"};
    report.frameMs = {1.25, 3.5, 9};
    report.frameWidth = 720;
    report.frameHeight = 1000;
    // Extras end up at the top level of the JSON beside the fixed fields. The quotes inside the
    // string must be escaped for the file to parse.
    report.extra = {{"score", std::int64_t{1200}}, {"state", std::string("playing \"x\"")}, {"paused", false}};

    testsupport::TempDir dir;
    const std::string path = (dir.path() / "r.json").string();
    ASSERT_TRUE(report.writeTo(path));
    std::stringstream text;
    // The temporary file stream lives until the end of this statement, long enough for its buffer
    // to be copied.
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

    // A missing parent directory is not created; the write reports failure by returning false.
    EXPECT_FALSE(report.writeTo((dir.path() / "missing-dir" / "r.json").string()));
}

}  // namespace
