#pragma once

// Receives gift (rewarded) ad results from AdvHelper on the main thread; unregisters itself when
// destroyed, like AdvDelegate.
class AdvGiftDelegate {
public:
    virtual void onShowGift(int status, int network) = 0;

protected:
    AdvGiftDelegate() = default;
    AdvGiftDelegate(const AdvGiftDelegate&) = default;
    AdvGiftDelegate& operator=(const AdvGiftDelegate&) = default;
    ~AdvGiftDelegate();
};
