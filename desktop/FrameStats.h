#pragma once
#include <array>
#include <cstdint>

#include "engine/host/HostApp.h"

namespace desktop {

struct FrameTimes {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// The time each frame took, in milliseconds, kept as a histogram of fixed size: a run of any
// length holds the same memory. Buckets grow by 0.5% from 1 us to 100 s, so a percentile is
// within 0.25% of the true one (times outside that range count in the end buckets); the maximum
// is exact.
class FrameStats : public engine::FrameObserver {
public:
    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override;
    void add(double milliseconds);

    // Median (the mean of the middle two for an even count), 99th percentile by nearest rank, and
    // the maximum; zeros without samples.
    FrameTimes summary() const;
    std::size_t count() const { return _count; }

    static constexpr double kLowestMs = 1e-3;
    static constexpr double kHighestMs = 1e5;
    static constexpr double kBucketRatio = 1.005;
    static constexpr std::size_t kBucketCount = 3694;  // log(kHighestMs / kLowestMs) / log(kBucketRatio), rounded up

private:
    // The sample at this 1-based rank in ascending order, as its bucket's geometric middle, kept
    // within the smallest and largest sample seen.
    double atRank(std::uint64_t rank) const;

    std::array<std::uint64_t, kBucketCount> _buckets{};
    std::uint64_t _count = 0;
    double _min = 0;
    double _max = 0;
};

}  // namespace desktop
