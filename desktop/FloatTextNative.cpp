/*
 * Converts floats to text and back with to_chars and from_chars, which ignore the locale.
 */
#include <array>
#include <charconv>

#include "desktop/FloatText.h"

namespace desktop {

std::string formatFloat(float value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::optional<float> parseFloat(std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing characters, so "1.5x" is refused; "1e99" fails through ec as
    // out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace desktop
