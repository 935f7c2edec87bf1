#pragma once

// Receives a score the Java side reports as submitted from FBHelper, on the main thread.
// Unregisters itself from FBHelper when destroyed, so no result reaches a destroyed delegate.
class FBSendScoreDelegate {
public:
    virtual void onSubmitScore(int score) = 0;

protected:
    FBSendScoreDelegate() = default;
    FBSendScoreDelegate(const FBSendScoreDelegate&) = default;
    FBSendScoreDelegate& operator=(const FBSendScoreDelegate&) = default;
    ~FBSendScoreDelegate();
};
