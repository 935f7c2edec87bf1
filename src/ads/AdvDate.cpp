/*
 * Converts between clock milliseconds, stored text and raw tm fields, so dates compare and print
 * without adjusting the month or 1900 offsets.
 */
#include "ads/AdvDate.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"

namespace {

// The decimal number at the start of a piece; 0 when it does not start with digits.
int leadingNumber(const std::string& text, std::size_t start, std::size_t length) {
    return std::atoi(text.substr(start, length).c_str());
}

}  // namespace

AdvDate AdvDate::fromStored(const std::string& text) {
    // Guards the fixed offsets below; "05,00,0124" reads as day 5, month 0, year 124, which is 5
    // January 2024.
    if (text.size() != 10) return {};
    return {leadingNumber(text, 0, 2), leadingNumber(text, 3, 2), leadingNumber(text, 6, 4)};
}

AdvDate AdvDate::localAt(std::int64_t millis) {
    const auto seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_mday, local.tm_mon, local.tm_year};
}

std::string AdvDate::toStored() const { return engine::formatString("%02d,%02d,%04d", day, month, year); }

// Equal dates give false, so something stamped today is not due again until tomorrow.
bool AdvDate::isEarlierThan(const AdvDate& other) const {
    if (year != other.year) return year < other.year;
    if (month != other.month) return month < other.month;
    return day < other.day;
}
