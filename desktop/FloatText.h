#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// A float as the shortest text that reads back as the same float, and that text read back: all of
// `text` must be the number, in plain decimal or exponent form, without spaces or a plus sign.
std::string formatFloat(float value);
std::optional<float> parseFloat(std::string_view text);

}  // namespace desktop
