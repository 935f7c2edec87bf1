#pragma once

// Receives the result of a like from FBHelper, on the main thread. Unregisters itself from
// FBHelper when destroyed, so no result reaches a destroyed delegate.
class FBLikeDelegate {
public:
    virtual void onLike(bool liked) = 0;

protected:
    FBLikeDelegate() = default;
    FBLikeDelegate(const FBLikeDelegate&) = default;
    FBLikeDelegate& operator=(const FBLikeDelegate&) = default;
    ~FBLikeDelegate();
};
