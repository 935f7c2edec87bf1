#pragma once
#include <cstdint>
#include <string>

// One notification record; a number of 0 or below marks an empty record.
struct ItemNotifyModel {
    std::int64_t number = 0;
    std::string text;  // at most kMaxTextBytes bytes
    static constexpr std::size_t kMaxTextBytes = 299;
};
