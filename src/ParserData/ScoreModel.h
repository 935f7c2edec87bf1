#pragma once
#include <string>

#include "engine/base/Ref.h"

// One friend's entry of the social network's score list.
class ScoreModel : public engine::Ref {
public:
    // Autoreleased; the list that holds it keeps it alive.
    static ScoreModel* create();

    std::string userId;
    std::string name;
    int score = 0;

private:
    ScoreModel() = default;
};
