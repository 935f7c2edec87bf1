#pragma once
#include <algorithm>
#include <array>
#include <cmath>

namespace testsupport {

// Hue in degrees (0..360) of an RGB colour; 0 for greys.
inline double hue(const std::array<double, 3>& c) {
    const double high = std::max({c[0], c[1], c[2]});
    const double low = std::min({c[0], c[1], c[2]});
    if (high - low < 1e-9) return 0;
    double h = 0;
    if (high == c[0]) {
        h = std::fmod((c[1] - c[2]) / (high - low), 6.0);
    } else if (high == c[1]) {
        h = (c[2] - c[0]) / (high - low) + 2;
    } else {
        h = (c[0] - c[1]) / (high - low) + 4;
    }
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// Degrees between two hues, 0..180.
inline double hueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

}  // namespace testsupport
