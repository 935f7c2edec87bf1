#pragma once
#include <string>
#include <vector>

// Receives the ids newly invited by an app or game invitation from FBHelper, on the main thread.
// Unregisters itself from FBHelper when destroyed, so no result reaches a destroyed delegate.
class FBInviteFriendDelegate {
public:
    virtual void onInvite(std::vector<std::string> newIds) = 0;

protected:
    FBInviteFriendDelegate() = default;
    FBInviteFriendDelegate(const FBInviteFriendDelegate&) = default;
    FBInviteFriendDelegate& operator=(const FBInviteFriendDelegate&) = default;
    ~FBInviteFriendDelegate();
};
