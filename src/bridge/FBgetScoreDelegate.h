#pragma once
#include "ParserData/ScoreModel.h"
#include "engine/base/RefVector.h"

// Receives the friends' score list (empty when it could not be had) from FBHelper, on the main
// thread. Unregisters itself from FBHelper when destroyed, so no result reaches a destroyed
// delegate.
class FBgetScoreDelegate {
public:
    virtual void onGetScores(engine::RefVector<ScoreModel> scores) = 0;

protected:
    FBgetScoreDelegate() = default;
    FBgetScoreDelegate(const FBgetScoreDelegate&) = default;
    FBgetScoreDelegate& operator=(const FBgetScoreDelegate&) = default;
    ~FBgetScoreDelegate();
};
