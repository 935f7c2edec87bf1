#pragma once
#include <cstdint>
#include <string>

// A local calendar date as the ad pacing stores it: "%02d,%02d,%04d" of the day of the month
// (1..31), the month counted from 0 and the year counted from 1900.
struct AdvDate {
    int day = 0;
    int month = 0;
    int year = 0;

    // The fields at characters 0-1, 3-4 and 6-9 of a 10-character text; any other text (and the
    // default "00,00,0000") reads as day 0, month 0, year 0, earlier than any real date.
    static AdvDate fromStored(const std::string& text);
    // The local date at a time in milliseconds since 1970.
    static AdvDate localAt(std::int64_t millis);

    std::string toStored() const;
    // Year first, then month, then day.
    bool isEarlierThan(const AdvDate& other) const;
};
