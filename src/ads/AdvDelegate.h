#pragma once

// Receives ad results from AdvHelper on the main thread. AdvHelper keeps a registered delegate as
// a plain pointer; a delegate takes itself out of AdvHelper when it is destroyed, so no result can
// reach a destroyed one. Not deletable through this interface (AdvHelper never owns it).
class AdvDelegate {
public:
    virtual void onShowFull(int status, int network) {}
    virtual void onShowNative(int status, int network) {}
    virtual void onShowBanner(int status, int value) {}

protected:
    AdvDelegate() = default;
    AdvDelegate(const AdvDelegate&) = default;
    AdvDelegate& operator=(const AdvDelegate&) = default;
    ~AdvDelegate();
};
