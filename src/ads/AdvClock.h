#pragma once
#include <cstdint>
#include <functional>

#include "ads/AdvDate.h"

// The clock of the gift pacing and the daily allowance: the system's millisecond clock, which a
// test can replace to step through intervals and days.
class AdvClock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t nowMillis();
    // Today's local date by the same clock.
    static AdvDate today();

    // An empty source restores the system clock. Main thread only.
    static void setSource(Source source);
};
