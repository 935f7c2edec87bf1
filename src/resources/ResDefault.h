#pragma once
#include <string>

// The default resource tables: asset paths by sound and image id, and the default-language texts
// by string id (empty until Res::loadString fills them).
namespace ResDefault {

constexpr int kSoundCount = 21;
constexpr int kImageCount = 74;
constexpr int kStringCount = 28;

extern const std::string R_Sound[kSoundCount];
extern const std::string R_Img[kImageCount];
extern std::string R_String[kStringCount];

}  // namespace ResDefault
