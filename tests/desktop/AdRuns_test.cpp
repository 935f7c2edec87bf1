// The ad pacing of the core, seen from outside through gnatwing's report while the desktop's test
// network answers: the interstitial after the fourth level, the one after every second run, the
// fallbacks of a failing network and the banner on the menu only. The seeds were chosen for where
// their runs end; pick others if the game's play changes.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/GnatwingRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GnatwingRun;
using testsupport::TempDir;

// Seed 2's pilot finishes its fourth level before frame 4940 and ends the run after frame 6500.
constexpr const char* kFourLevels = " --autoplay --seed 2 --frames 6000";

int adsCount(const rapidjson::Document& report, const char* name) { return report["ads"][name].GetInt(); }

std::vector<int> failedNetworks(const rapidjson::Document& report) {
    std::vector<int> networks;
    for (const auto& id : report["ads"]["failed_networks"].GetArray()) networks.push_back(id.GetInt());
    return networks;
}

// A player who taps the menu's play button every 300 frames and never steers: seed 1's runs end
// on level 1, the first at about frame 2700 and the second before frame 3300.
fs::path writeTapsOnly(const fs::path& dir) {
    const fs::path path = dir / "taps.txt";
    std::ofstream out(path);
    out << "gnatwing-input 1\nseed 1\n";
    for (int frame = 200; frame < 3400; frame += 300) {
        out << frame << " touch began 1 360 500\n" << frame + 6 << " touch ended 1 360 500\n";
    }
    return path;
}

TEST(AdRuns, FinishingTheFourthLevelShowsOneInterstitialAndThePilotPlaysOn) {
    TempDir dir;
    GnatwingRun gnatwing(dir.path(), "four");
    ASSERT_EQ(gnatwing.run(kFourLevels + testsupport::dataDirFlag(dir.path() / "data")), 0) << gnatwing.output();
    const rapidjson::Document report = gnatwing.figures();
    EXPECT_EQ(report["runs"].GetInt(), 0) << "still in its first run";
    EXPECT_EQ(report["level"].GetInt(), 5);
    EXPECT_EQ(report["state"].GetString(), std::string("playing")) << "the ad was tapped away and the pause panel closed";
    EXPECT_EQ(adsCount(report, "interstitials_requested"), 1);
    EXPECT_EQ(adsCount(report, "interstitials_shown"), 1);
    EXPECT_EQ(report["ads"]["by_network"]["2"]["interstitials_shown"].GetInt(), 1) << "the first network of 2,0,1,3";
}

TEST(AdRuns, AFirstRunEndingOnLevelOneShowsNoneAndTheSecondRunsEndShowsOne) {
    TempDir dir;
    const fs::path taps = writeTapsOnly(dir.path());
    GnatwingRun first(dir.path(), "first"), second(dir.path(), "second");
    const std::string replay = " --replay '" + taps.string() + "'";
    ASSERT_EQ(first.run(replay + " --frames 2900" + testsupport::dataDirFlag(dir.path() / "one")), 0) << first.output();
    ASSERT_EQ(second.run(replay + " --frames 3400" + testsupport::dataDirFlag(dir.path() / "two")), 0) << second.output();

    const rapidjson::Document afterOne = first.figures(), afterTwo = second.figures();
    EXPECT_EQ(afterOne["runs"].GetInt(), 1);
    EXPECT_EQ(afterOne["level"].GetInt(), 1);
    EXPECT_EQ(afterOne["state"].GetString(), std::string("menu"));
    EXPECT_EQ(adsCount(afterOne, "interstitials_requested"), 0);
    EXPECT_EQ(afterTwo["runs"].GetInt(), 2);
    EXPECT_EQ(afterTwo["level"].GetInt(), 1);
    EXPECT_EQ(adsCount(afterTwo, "interstitials_requested"), 1);
    EXPECT_EQ(adsCount(afterTwo, "interstitials_shown"), 1);
}

TEST(AdRuns, AFailingNetworkWalksTheNetworkListInOrderReportingEachFailureOnce) {
    TempDir dir;
    GnatwingRun gnatwing(dir.path(), "fail");
    ASSERT_EQ(gnatwing.run(kFourLevels + std::string(" --ads fail") + testsupport::dataDirFlag(dir.path() / "data")), 0)
        << gnatwing.output();
    const rapidjson::Document report = gnatwing.figures();
    EXPECT_EQ(report["ads"]["mode"].GetString(), std::string("fail"));
    EXPECT_EQ(failedNetworks(report), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(adsCount(report, "interstitials_requested"), 4);
    EXPECT_EQ(adsCount(report, "interstitials_shown"), 0);
    for (const char* network : {"2", "0", "1", "3"}) EXPECT_EQ(report["ads"]["by_network"][network]["failures"].GetInt(), 1) << network;
    EXPECT_EQ(report["state"].GetString(), std::string("playing")) << "no ad, so no pause";
}

TEST(AdRuns, OffAnswersNothingSoNothingShows) {
    TempDir dir;
    GnatwingRun gnatwing(dir.path(), "off");
    ASSERT_EQ(gnatwing.run(kFourLevels + std::string(" --ads off") + testsupport::dataDirFlag(dir.path() / "data")), 0)
        << gnatwing.output();
    const rapidjson::Document report = gnatwing.figures();
    EXPECT_EQ(adsCount(report, "interstitials_requested"), 1);
    EXPECT_EQ(adsCount(report, "interstitials_shown"), 0);
    EXPECT_EQ(adsCount(report, "failures"), 0);
    EXPECT_EQ(adsCount(report, "banners_shown"), 0);
}

// The share of the bottom rows' pixels that have the banner's yellow.
double bannerShare(const fs::path& png) {
    const std::string bytes = testsupport::readText(png);
    const auto image = engine::Image::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!image) {
        ADD_FAILURE() << "unreadable " << png;
        return 0;
    }
    int yellow = 0, all = 0;
    for (int y = image->getHeight() - 20; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); x += 4, ++all) {
            const engine::Image::Pixel p = image->pixelAt(x, y);
            if (p.r > 200 && p.g > 160 && p.g < 230 && p.b < 80) ++yellow;
        }
    }
    return static_cast<double>(yellow) / all;
}

TEST(AdRuns, TheBannerStripShowsOnTheMenuAndNotDuringPlay) {
    TempDir dir;
    const fs::path menu = dir.path() / "menu.png", play = dir.path() / "play.png";
    GnatwingRun gnatwing(dir.path(), "banner");
    ASSERT_EQ(gnatwing.run(" --autoplay --seed 2 --frames 600 --screenshot 90:'" + menu.string() + "' --screenshot 600:'" +
                           play.string() + "'" + testsupport::dataDirFlag(dir.path() / "data")),
              0)
        << gnatwing.output();
    EXPECT_GT(bannerShare(menu), 0.8);
    EXPECT_LT(bannerShare(play), 0.05);
    EXPECT_EQ(adsCount(gnatwing.figures(), "banners_shown"), 1);
}

}  // namespace
