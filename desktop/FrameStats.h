#pragma once
#include <cstdint>
#include <vector>

#include "engine/desktop/DesktopApp.h"

namespace desktop {

struct FrameTimes {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// The time each frame took, in milliseconds.
class FrameStats : public engine::FrameObserver {
public:
    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override;
    void add(double milliseconds) { _samples.push_back(milliseconds); }

    // Median (the mean of the middle two for an even count), 99th percentile by nearest rank, and
    // the maximum; zeros without samples.
    FrameTimes summary() const;
    std::size_t count() const { return _samples.size(); }

private:
    std::vector<double> _samples;
};

}  // namespace desktop
