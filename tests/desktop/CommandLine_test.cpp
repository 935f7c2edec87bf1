/*
 * Feeds argument lists to parseCommandLine and checks the result, which carries either filled
 * options or an error text. Good lists are checked field by field, and frameLimit() is checked as
 * the value worked out from the headless and frames flags together. Bad lists go through one
 * parameterised test, where each case names a piece of text the error has to contain. The last
 * test ties the usage text to the flags, so a flag dropped from the help is noticed.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using desktop::HostOptions;
using desktop::parseCommandLine;
using desktop::ScreenshotRequest;
using desktop::WindowSize;

TEST(CommandLine, NoArgumentsMeanAWindowWithoutLimits) {
    const auto parsed = parseCommandLine({});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const HostOptions& o = *parsed.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.autoplay);
    EXPECT_FALSE(o.gallery);
    // These fields are empty when their flag was not given, which keeps "no seed" apart from a
    // seed of 0.
    EXPECT_FALSE(o.frames || o.seed || o.window || o.reportPath || o.dataDir || o.assetsDir);
    EXPECT_TRUE(o.screenshots.empty());
    EXPECT_EQ(o.ads, desktop::AdsMode::Fill);
    EXPECT_FALSE(o.openLinks);
    // With a window and no --frames the limit is 0, which stands for running without an end, not
    // for zero frames.
    EXPECT_EQ(o.frameLimit(), 0u);
}

TEST(CommandLine, EveryFlagInBothForms) {
    // Mixes the "--flag value" and "--flag=value" spellings in one call. The seed is 2^64 - 1, the
    // largest value 64 unsigned bits hold. In "90:out/b:c.png" only the first colon separates, so
    // the frame is 90 and the path keeps its own colon.
    const auto parsed = parseCommandLine({"--headless", "--frames", "600", "--seed=18446744073709551615", "--autoplay",
                                          "--screenshot", "5:shot.png", "--screenshot=90:out/b:c.png", "--data-dir", "d",
                                          "--assets=a", "--window", "432x600", "--report", "r.json", "--promo-server=http://127.0.0.1:8080",
                                          "--ads=fail", "--open-links"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const HostOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.frames, 600u);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.screenshots, (std::vector<ScreenshotRequest>{{5, "shot.png"}, {90, "out/b:c.png"}}));
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.window, (WindowSize{432, 600}));
    EXPECT_EQ(o.reportPath, "r.json");
    EXPECT_EQ(o.promoServer, "http://127.0.0.1:8080");
    EXPECT_EQ(o.ads, desktop::AdsMode::Fail);
    EXPECT_TRUE(o.openLinks);
    // An explicit --frames decides the limit even though --headless is given too.
    EXPECT_EQ(o.frameLimit(), 600u);
}

TEST(CommandLine, HeadlessWithoutFramesStopsAtTheDefaultAndLaterFlagsWin) {
    const auto parsed = parseCommandLine({"--headless", "--seed", "1", "--seed", "2"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->frameLimit(), desktop::kDefaultHeadlessFrames);
    EXPECT_EQ(parsed.options->seed, 2u);
    // Help is a successful parse with a flag set, not an error, so options is filled here.
    EXPECT_TRUE(parseCommandLine({"-h"}).options->help);
}

// One refused command line and a part of the message it must produce. The part should be specific,
// since an empty one would be found in any message.
struct BadCase {
    std::vector<std::string> arguments;
    std::string mentions;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, AreRefusedWithAReason) {
    const auto parsed = parseCommandLine(GetParam().arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

// Numbers must be whole and in range: "12x" has a tail, "-1" may not wrap round to a huge seed,
// and 18446744073709551616 is one more than 64 bits hold. Frames count from 1, so frame 0 is
// refused. A screenshot may not lie past the end: 11 fails against --frames 10, and 601 fails
// against the headless default of 600. Flags that exclude or need each other are refused in either
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(BadCase{{"--fast"}, "unknown argument '--fast'"}, BadCase{{"frames"}, "unknown argument"},
                      BadCase{{"--frames"}, "--frames needs a value"}, BadCase{{"--frames", "0"}, "--frames"},
                      BadCase{{"--frames", "-5"}, "--frames"}, BadCase{{"--frames", "12x"}, "--frames"},
                      BadCase{{"--seed", "-1"}, "--seed"}, BadCase{{"--seed", "18446744073709551616"}, "--seed"},
                      BadCase{{"--window", "720"}, "--window"}, BadCase{{"--window", "0x600"}, "--window"},
                      BadCase{{"--window", "720x100000"}, "--window"}, BadCase{{"--screenshot", "shot.png"}, "--screenshot"},
                      BadCase{{"--screenshot", "0:a.png"}, "--screenshot"}, BadCase{{"--screenshot", "5:"}, "--screenshot"},
                      BadCase{{"--headless=yes"}, "takes no value"}, BadCase{{"--report="}, "--report"},
                      BadCase{{"--frames", "10", "--screenshot", "11:late.png"}, "past the last frame (10)"},
                      BadCase{{"--headless", "--screenshot", "601:late.png"}, "past the last frame (600)"},
                      BadCase{{"--record="}, "--record needs a file name"}, BadCase{{"--replay"}, "--replay needs a value"},
                      BadCase{{"--replay", "r.txt", "--autoplay"}, "does not go with --autoplay"},
                      BadCase{{"--seed", "3", "--replay", "r.txt"}, "takes the seed from its file"},
                      BadCase{{"--replay", "r.txt", "--record", "s.txt"}, "do not go together"},
                      BadCase{{"--gallery", "--autoplay"}, "does not go with --gallery"},
                      BadCase{{"--gallery=1"}, "takes no value"},
                      BadCase{{"--gallery", "--gallery-server", "127.0.0.1:8000"}, "needs an http:// or https://"},
                      BadCase{{"--gallery-server", "http://127.0.0.1:8000"}, "needs --gallery"},
                      BadCase{{"--promo-server", "promo.example/ads"}, "--promo-server needs http://HOST"},
                      BadCase{{"--ads", "sometimes"}, "--ads needs fill, fail or off"}, BadCase{{"--open-links=yes"}, "takes no value"}));

TEST(CommandLine, RecordAndReplayTakeAFile) {
    const auto recording = parseCommandLine({"--headless", "--autoplay", "--record", "r.txt"});
    ASSERT_TRUE(recording.options) << recording.error;
    EXPECT_EQ(recording.options->recordPath, "r.txt");
    // The replay's length is in its file, so a late screenshot is not refused before it is read.
    const auto replay = parseCommandLine({"--headless", "--replay=r.txt", "--screenshot", "5000:late.png"});
    ASSERT_TRUE(replay.options) << replay.error;
    EXPECT_EQ(replay.options->replayPath, "r.txt");
    // An explicit --frames still bounds a replay, so frame 11 of 10 is refused here, while 5000
    // above passes although it is past the headless default.
    EXPECT_FALSE(parseCommandLine({"--replay=r.txt", "--frames", "10", "--screenshot", "11:late.png"}).options);
}

TEST(CommandLine, GalleryGoesWithAReplay) {
    // The server address is accepted because --gallery is present; alone it is an error in the
    // table above.
    const auto parsed =
        parseCommandLine({"--gallery", "--headless", "--replay", "r.txt", "--gallery-server=http://127.0.0.1:8000"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->gallery);
    EXPECT_EQ(parsed.options->galleryServer, "http://127.0.0.1:8000");
}

TEST(CommandLine, UsageNamesEveryFlag) {
    const std::string usage = desktop::usageText("gnatwing");
    for (const char* flag : {"--headless", "--frames", "--seed", "--autoplay", "--screenshot", "--data-dir", "--assets",
                             "--window", "--report", "--record", "--replay", "--gallery", "--gallery-server",
                             "--promo-server", "--ads", "--open-links"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
