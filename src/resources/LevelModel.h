#pragma once
#include <vector>

// Saved records of one galaxy (a value per level) or of one classic mode (one best score).
struct LevelModel {
    std::vector<int> _starts;
    std::vector<int> _bestScores;
    int _bestScore = 0;
};
