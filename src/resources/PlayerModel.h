#pragma once
#include <array>
#include <memory>
#include <vector>

#include "resources/LevelModel.h"

// The player's saved progress: coins and level (kept by AppManager) and the read-only galaxy and
// classic records that load() reads from the settings store. Main thread only.
class PlayerModel {
public:
    static constexpr std::array<int, 9> kLevelsPerGalaxy = {5, 9, 12, 15, 11, 10, 14, 16, 15};
    static constexpr int kClassicModes = 5;

    // Refills the galaxy and classic records; absent keys read as 0.
    void load();

    int getCoin() const { return _coin; }
    void setCoin(int coin) { _coin = coin; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getClassicBestScore() const { return _classicBestScore; }
    const std::vector<std::unique_ptr<LevelModel>>& getGalaxies() const { return _galaxies; }
    const std::vector<std::unique_ptr<LevelModel>>& getClassics() const { return _classics; }

private:
    int _coin = 0;
    int _level = 0;
    int _classicBestScore = 0;
    std::vector<std::unique_ptr<LevelModel>> _galaxies;
    std::vector<std::unique_ptr<LevelModel>> _classics;
};
