/*
 * Rebuilds the records from the settings store under keys made from zero-based indexes; coins and
 * level are left alone.
 */
#include "resources/PlayerModel.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

void PlayerModel::load() {
    engine::Settings& settings = engine::Settings::instance();
    // Cleared first, or a second load would append duplicates after the old records.
    _galaxies.clear();
    _classics.clear();
    for (int galaxy = 0; galaxy < static_cast<int>(kLevelsPerGalaxy.size()); ++galaxy) {
        auto record = std::make_unique<LevelModel>();
        // Galaxy 0 has 5 levels, so its start keys run from p_galaxy_0_0_start to
        // p_galaxy_0_4_start.
        for (int level = 0; level < kLevelsPerGalaxy[static_cast<std::size_t>(galaxy)]; ++level) {
            record->_starts.push_back(
                settings.getIntegerForKey(engine::formatString("p_galaxy_%d_%d_start", galaxy, level), 0));
            record->_bestScores.push_back(
                settings.getIntegerForKey(engine::formatString("p_galaxy_%d_%d_bestscore", galaxy, level), 0));
        }
        _galaxies.push_back(std::move(record));
    }
    // Read apart from the per-mode scores below; this key has no mode number.
    _classicBestScore = settings.getIntegerForKey("p_classic_bestscore", 0);
    for (int mode = 0; mode < kClassicModes; ++mode) {
        auto record = std::make_unique<LevelModel>();
        record->_bestScore = settings.getIntegerForKey(engine::formatString("p_classic_%d_bestscore", mode), 0);
        _classics.push_back(std::move(record));
    }
}
