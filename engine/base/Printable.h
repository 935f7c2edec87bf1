#pragma once
#include <string>
#include <string_view>

namespace engine {

// `text` for a log line: control bytes and backslashes as \xNN, so outside text can neither split
// the line nor pass for another.
std::string printable(std::string_view text);

}  // namespace engine
