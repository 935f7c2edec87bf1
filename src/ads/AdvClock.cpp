/*
 * Supplies the current time in milliseconds, and the local date derived from it, from a
 * replaceable source or else the system clock.
 */
#include "ads/AdvClock.h"

#include "util/Util.h"

namespace {
AdvClock::Source& source() {
    // Created on first use, so it is ready even for calls during static initialisation.
    static AdvClock::Source current;
    return current;
}
}  // namespace

std::int64_t AdvClock::nowMillis() { return source() ? source()() : Util::systemCurrentMilisecond(); }

AdvDate AdvClock::today() { return AdvDate::localAt(nowMillis()); }

void AdvClock::setSource(Source newSource) { source() = std::move(newSource); }
