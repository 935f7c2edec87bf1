#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetbake {

// The 28 texts of the string ids, default language and Vietnamese, and each file's key.
const std::vector<std::string>& defaultTexts();
const std::vector<std::string>& vietnameseTexts();
inline constexpr std::uint8_t kDefaultTextKey = 0x3D;
inline constexpr std::uint8_t kVietnameseTextKey = 0xA7;

}  // namespace assetbake
