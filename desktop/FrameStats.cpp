/*
 * Counts each frame time in a bucket on a logarithmic scale and reads percentiles back by adding
 * up the buckets until the wanted rank is reached.
 */
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

const double kLogRatio = std::log(FrameStats::kBucketRatio);

std::size_t bucketOf(double milliseconds) {
    if (!(milliseconds > FrameStats::kLowestMs)) return 0;  // also NaN
    const double index = std::floor(std::log(milliseconds / FrameStats::kLowestMs) / kLogRatio);
    // The limit is applied before the cast, because an infinite time gives an infinite index,
    // which no integer can hold.
    return static_cast<std::size_t>(std::min(index, static_cast<double>(FrameStats::kBucketCount - 1)));
}

double middleOf(std::size_t bucket) {
    return FrameStats::kLowestMs * std::exp((static_cast<double>(bucket) + 0.5) * kLogRatio);
}

}  // namespace

void FrameStats::afterFrame(std::uint64_t, double milliseconds, engine::Renderer*) { add(milliseconds); }

void FrameStats::add(double milliseconds) {
    // A NaN would otherwise land in bucket 0 and could spoil _min and _max.
    if (std::isnan(milliseconds)) return;
    ++_buckets[bucketOf(milliseconds)];
    _min = _count == 0 ? milliseconds : std::min(_min, milliseconds);
    _max = _count == 0 ? milliseconds : std::max(_max, milliseconds);
    ++_count;
}

double FrameStats::atRank(std::uint64_t rank) const {
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
        seen += _buckets[bucket];
        // The clamp matters for the end buckets and for few samples: a single sample comes back
        // exactly.
        if (seen >= rank) return std::clamp(middleOf(bucket), _min, _max);
    }
    return _max;
}

FrameTimes FrameStats::summary() const {
    if (_count == 0) return {};
    const std::uint64_t n = _count;
    // Ranks start at 1: 5 samples use rank 3, 4 samples the mean of ranks 2 and 3.
    const double median = n % 2 == 1 ? atRank(n / 2 + 1) : (atRank(n / 2) + atRank(n / 2 + 1)) / 2;
    // For 10 samples 9.9 rounds up to rank 10.
    const auto p99Rank = static_cast<std::uint64_t>(std::ceil(0.99 * static_cast<double>(n)));
    return {median, atRank(std::max<std::uint64_t>(p99Rank, 1)), _max};
}

}  // namespace desktop
