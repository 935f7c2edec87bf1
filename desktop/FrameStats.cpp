/*
 * Gathers frame times and sums them up on request, sorting a copy so the samples stay in order.
 */
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void FrameStats::afterFrame(std::uint64_t, double milliseconds, engine::Renderer*) { add(milliseconds); }

FrameTimes FrameStats::summary() const {
    if (_samples.empty()) return {};
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    // 250 samples give 247.5, rounded up to rank 248, which is index 247.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    return {median, sorted[std::max<std::size_t>(rank, 1) - 1], sorted.back()};
}

}  // namespace desktop
