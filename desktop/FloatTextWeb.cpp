#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "desktop/FloatText.h"

// The browser build's C++ library has no floating-point to_chars and from_chars: the C library's
// conversions (the program never changes the C locale) with the same rules.
namespace desktop {

std::string formatFloat(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // The fewest significant digits that read back as the same float; nine always do.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::optional<float> parseFloat(std::string_view text) {
    const bool plainStart = !text.empty() && (text.front() == '-' || text.front() == '.' ||
                                              (text.front() >= '0' && text.front() <= '9'));
    if (!plainStart || text.find_first_of("xXpP") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace desktop
