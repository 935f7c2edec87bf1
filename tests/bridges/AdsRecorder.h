/*
 * Receives ad results for all four kinds of ad and files each pair in the list for its kind, while
 * the calling threads go into one list shared by all kinds. Nothing locks these lists, so
 * callbacks must not overlap.
 */
#pragma once
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ads/AdvDelegate.h"
#include "ads/AdvGiftDelegate.h"

namespace bridgetest {

// Records every ad result it receives, and on which thread.
class AdsRecorder final : public AdvDelegate, public AdvGiftDelegate {
public:
    using Result = std::pair<int, int>;

    void onShowFull(int status, int network) override { record(full, status, network); }
    void onShowNative(int status, int network) override { record(native, status, network); }
    // Unlike the other three, the second number here is a value, not a network.
    void onShowBanner(int status, int value) override { record(banner, status, value); }
    void onShowGift(int status, int network) override { record(gift, status, network); }

    std::vector<Result> full, native, banner, gift;
    std::vector<std::thread::id> threads;

private:
    void record(std::vector<Result>& results, int a, int b) {
        results.emplace_back(a, b);
        threads.push_back(std::this_thread::get_id());
    }
};

}  // namespace bridgetest
