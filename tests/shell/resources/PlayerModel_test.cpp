/*
 * Checks how PlayerModel fills its galaxy and classic records from Settings. Each test works on
 * settings in its own temporary folder, writes keys if it needs them, and then calls load, since
 * the model holds no records before that.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "resources/PlayerModel.h"
#include "tests/support/TempDir.h"

namespace {

class PlayerModelStore : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setWritablePath(dir.withSlash()); }
    // Runs before dir is destroyed, so the settings are closed while their folder still exists.
    void TearDown() override { engine::Settings::instance().close(); }
    testsupport::TempDir dir;
};

TEST_F(PlayerModelStore, FreshInstallLoadsZerosInTheGalaxyShape) {
    PlayerModel player;
    EXPECT_EQ(player.getCoin(), 0);
    EXPECT_EQ(player.getLevel(), 0);
    EXPECT_TRUE(player.getGalaxies().empty());
    player.load();

    // Level count of each galaxy, in order. The sum of 107 below guards this list itself against a
    // mistyped entry.
    const std::vector<std::size_t> levels = {5, 9, 12, 15, 11, 10, 14, 16, 15};
    ASSERT_EQ(player.getGalaxies().size(), levels.size());
    for (std::size_t g = 0; g < levels.size(); ++g) {
        const LevelModel& galaxy = *player.getGalaxies()[g];
        EXPECT_EQ(galaxy._starts, std::vector<int>(levels[g], 0)) << g;
        EXPECT_EQ(galaxy._bestScores, std::vector<int>(levels[g], 0)) << g;
    }
    EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), std::size_t{0}), 107u);
    ASSERT_EQ(player.getClassics().size(), 5u);
    for (const auto& classic : player.getClassics()) EXPECT_EQ(classic->_bestScore, 0);
    EXPECT_EQ(player.getClassicBestScore(), 0);
}

TEST_F(PlayerModelStore, ReadsEachRecordFromItsOwnKey) {
    // Keys carry the galaxy and level counted from 0. Galaxy 2 has 12 levels, so level 10 is
    // valid; galaxy 8 has 15, so 14 is its last.
    engine::Settings& settings = engine::Settings::instance();
    settings.setIntegerForKey("p_galaxy_0_0_start", 3);
    settings.setIntegerForKey("p_galaxy_2_10_start", 2);
    settings.setIntegerForKey("p_galaxy_2_10_bestscore", 900);
    settings.setIntegerForKey("p_galaxy_8_14_bestscore", 77);
    settings.setIntegerForKey("p_galaxy_8_15_bestscore", 5);  // beyond the last level: never read
    settings.setIntegerForKey("p_classic_bestscore", 1234);
    settings.setIntegerForKey("p_classic_4_bestscore", 40);

    PlayerModel player;
    player.load();
    const auto& galaxies = player.getGalaxies();
    EXPECT_EQ(galaxies[0]->_starts[0], 3);
    EXPECT_EQ(galaxies[2]->_starts[10], 2);
    EXPECT_EQ(galaxies[2]->_bestScores[10], 900);
    // The neighbouring level stays 0, which shows that the score did not land one place off.
    EXPECT_EQ(galaxies[2]->_bestScores[9], 0);
    ASSERT_EQ(galaxies[8]->_bestScores.size(), 15u);
    EXPECT_EQ(galaxies[8]->_bestScores.back(), 77);
    // The overall classic score has its own key and is not derived from the five single records.
    EXPECT_EQ(player.getClassicBestScore(), 1234);
    EXPECT_EQ(player.getClassics()[4]->_bestScore, 40);
    EXPECT_EQ(player.getClassics()[0]->_bestScore, 0);

    player.load();  // a second load refills instead of appending
    EXPECT_EQ(player.getGalaxies().size(), 9u);
    EXPECT_EQ(player.getClassics().size(), 5u);
}

}  // namespace
