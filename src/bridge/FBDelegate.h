#pragma once
#include <string>

// Receives the login result from FBHelper, on the main thread. Unregisters itself from FBHelper
// when destroyed, so no result reaches a destroyed delegate.
class FBDelegate {
public:
    virtual void onLogin(int status, std::string s1, std::string s2, std::string s3, std::string s4) = 0;

protected:
    FBDelegate() = default;
    FBDelegate(const FBDelegate&) = default;
    FBDelegate& operator=(const FBDelegate&) = default;
    ~FBDelegate();
};
